#pragma once

#include "core/data/tables/GameplayData.h"
#include "engine/scene/Component.h"

namespace GamePlay {

// A food on the table, as the finger and the mouth know it: pressed, carried, bitten and put back.
// Its tagged colliders are on its own node or under it.
class GamePlayFood : public Component {
public:
    // From the driver. What is carried may be the food itself, a copy of it or a spoonful.
    virtual void OnClickedDownEvent();
    virtual void OnClickedUpEvent();
    virtual Vec2 CarriedPosition() const = 0;
    // Where what is carried comes up when the food is lifted: the feeding hand allows for it.
    virtual Vec2 LiftedPosition() const;
    virtual void Moving(Vec2 target) = 0;

    // From the mouth: a bite, or the start and the end of a drink.
    virtual void OnEatenEvent() = 0;
    virtual void StopDrink(bool /*runAnim*/) {}

    // The dish that it is eaten like; boba tea stands for every drink. Noodles may name their own slurp.
    virtual GameplayName Kind() const = 0;
    virtual std::string NoodleAnimName() const { return {}; }

    // From the press to the release.
    bool IsPressed() const { return _isPressed; }
    bool IsFinished() const { return _isFinished; }

protected:
    // Reports the food, the first time only, and frees the hand.
    void Finish();
    virtual void Report();

    // Tells the table, and starts the wait for the tutorial hand again.
    static void SetHolding(bool holding);

private:
    bool _isPressed = false;
    bool _isFinished = false;
};

} // namespace GamePlay
