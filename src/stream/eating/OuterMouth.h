#pragma once

#include "stream/eating/InnerMouth.h"

namespace GamePlay {

// The wide trigger around a mouth.
// It keeps the mouth open for as long as a held food is near and nothing is being eaten.
class OuterMouth : public FoodZone {
public:
    void Describe(Fields& fields) override;

protected:
    using FoodZone::FoodZone;

    void OnFrame() override { OpenIfFree(); }

private:
    void OnFoodEnter() override { OpenIfFree(); }
    void OnFoodExit() override;
    void OpenIfFree();

    Ref<InnerMouth> _mouth;
};

// The zone around the mouth of the cooked dishes.
class AroundNewMouth : public OuterMouth {
public:
    AroundNewMouth() : OuterMouth(CONFIG::MainFoodTag) {}
};

// The zone around the mouth of the restaurant's dishes.
class AroundMouth : public OuterMouth {
public:
    AroundMouth() : OuterMouth(CONFIG::DinningFoodTag) {}
};

} // namespace GamePlay
