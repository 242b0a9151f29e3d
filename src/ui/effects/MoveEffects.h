#pragma once

#include "engine/scene/Box.h"

// Effects that move a box.
namespace CoreUI {

// Drifts between two anchored positions, `duration` each way. It moves its own box unless `myRect` names another.
class AutoMovingAnchorPosEffect : public Component {
public:
    Ref<Box> myRect;
    Vec2 beginPos{0}, endPos{0};
    float duration = 0.5f;

    void StopMoving() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopMoving(); }
};

// Swells a box, then flies it away as it shrinks to nothing. Drifting on the same node stops first.
class MoveAlongCurve : public Component {
public:
    Ease easeType = Ease::InOutSine;

    // `ui1` goes to `ui2`: on a curve through `uiControl`, or straight to its anchored position.
    void MoveUi(Node& ui1, const Node& ui2, const Node& uiControl, float duration, Action actionOnComplete);
    void MoveCenterUi(Box& ui1, Box& ui2, float duration, Action actionOnComplete);

    void Describe(Fields& fields) override;

private:
    void Launch(Node& flyer, float swell, float duration, std::function<Tween()> fly, Action actionOnComplete);
};

} // namespace CoreUI
