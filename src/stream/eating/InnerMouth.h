#pragma once

#include "core/foundation/Config.h"
#include "stream/eating/FoodZone.h"

namespace GamePlay {

// The trigger that eats: a food held in it is bitten again and again, and a drink is drunk until it leaves.
// In the main mode all mouths share the table's lock, so that the streamer takes one bite at a time.
class InnerMouth : public FoodZone {
public:
    bool IsEating() const { return _isEating; }
    bool IsOpening() const { return _isOpening; }
    // Eating, or waiting for another mouth.
    bool IsBusy() const;

    // For the zone around it.
    void Open();
    void Close();

    void Describe(Fields& fields) override;

protected:
    using FoodZone::FoodZone;

    void OnFrame() override { BiteIfFree(); }
    void OnDisable() override;

private:
    void OnFoodEnter() override { BiteIfFree(); }
    void OnFoodExit() override;

    void BiteIfFree();
    void PlayEatingAnim(const GamePlayFood& food);
    void SetEating(bool eating);

    float _eatingDuration = 1;
    Ref<GamePlayFood> _drink;
    bool _isOpening = false;
    bool _isEating = false;
};

// The mouth of the cooked dishes.
class NewMouth : public InnerMouth {
public:
    NewMouth() : InnerMouth(CONFIG::MainFoodTag) {}
};

// The mouth of the restaurant's dishes.
class Mouth : public InnerMouth {
public:
    Mouth() : InnerMouth(CONFIG::DinningFoodTag) {}
};

} // namespace GamePlay
