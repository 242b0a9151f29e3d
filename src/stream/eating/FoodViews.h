#pragma once

#include "core/data/tables/GameplayData.h"
#include "stream/eating/Follower.h"

class Collider;

namespace GamePlay {

// One of the two looks of a food that is bitten: the one on the table, or the one under the finger.
// Its collider is on only while it can be pressed or eaten.
class FoodView : public Component {
public:
    virtual void Hide();
    void SetTouchable(bool touchable);
    const Collider& Touchable() const { return *_thisCollider2D; }

    void Describe(Fields& fields) override;

protected:
    void PopIn(float scale = 1);

private:
    Ref<Collider> _thisCollider2D;
    float _appearDuration = 0.2f;
};

// The food as it lies on the table, waiting for a press.
class ClickedFood : public FoodView {
public:
    virtual void Show(int eatenTimes) = 0;
};

// What pops up at a press and follows the finger to the mouth.
class MovedFood : public FoodView {
public:
    virtual void Show(int eatenTimes, GameplayName food);
    void Moving(Vec2 pos) { _follower.Step(GetNode(), pos); }
    // Shows that bite at the moment the streamer's teeth close.
    void IsEaten(int eatenTimes);

    void Describe(Fields& fields) override;

protected:
    virtual void ShowBite(int eatenTimes) = 0;

private:
    Vec2 _initLocalPos{0};
    Follower _follower;
};

} // namespace GamePlay
