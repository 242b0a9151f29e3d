/*
 * Moves boxes with tweens, either to and fro without end or in one flight that ends in nothing.
 * Both flights of MoveAlongCurve go through Launch, which stops other movement, swells the box,
 * pauses, and only then calls the function that builds the flight.
 */
#include "ui/effects/MoveEffects.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

constexpr float CURVE_SWELL = 1.1f;
constexpr float STRAIGHT_SWELL = 1.2f;
constexpr float SWELL_SECONDS = 0.35f;
constexpr float POISE_SECONDS = 0.15f;

} // namespace

void AutoMovingAnchorPosEffect::StopMoving() const
{
    if (myRect)
        myRect->KillTweens();
}

void AutoMovingAnchorPosEffect::Describe(Fields& fields)
{
    fields("myRect", myRect)("beginPos", beginPos)("endPos", endPos)("duration", duration);
}

void AutoMovingAnchorPosEffect::OnEnable()
{
    if (!myRect)
        myRect = GetBox();
    StopMoving();
    myRect->SetAnchoredPosition(beginPos);
    myRect->TweenAnchoredPosition(endPos, duration, Ease::InOutSine).Yoyo();
}

void MoveAlongCurve::MoveUi(Node& ui1, const Node& ui2, const Node& uiControl, float duration, Action actionOnComplete)
{
    // Both points are read now, so the curve does not follow a target that moves during the swell.
    // MoveCenterUi reads its goal only when the flight starts.
    const std::vector<Vec2> path{uiControl.WorldPosition(), ui2.WorldPosition()};
    const auto fly = [&ui1, path, duration, ease = easeType] { return ui1.TweenWorldPath(path, duration, ease); };
    Launch(ui1, CURVE_SWELL, duration, fly, std::move(actionOnComplete));
}

void MoveAlongCurve::MoveCenterUi(Box& ui1, Box& ui2, float duration, Action actionOnComplete)
{
    const auto fly = [&ui1, goal = Ref<Box>(ui2), duration, ease = easeType] {
        return ui1.TweenAnchoredPosition(goal->AnchoredPosition(), duration, ease);
    };
    Launch(ui1, STRAIGHT_SWELL, duration, fly, std::move(actionOnComplete));
}

void MoveAlongCurve::Describe(Fields& fields)
{
    fields("easeType", easeType);
}

void MoveAlongCurve::Launch(Node& flyer, float swell, float duration, std::function<Tween()> fly,
                            Action actionOnComplete)
{
    if (const auto drift = GetNode().Get<AutoMovingAnchorPosEffect>())
        drift->StopMoving();
    flyer.KillTweens();
    // An earlier flight leaves the box at scale 0, from which it has to be brought back.
    flyer.SetScale(1);

    Sequence windUp(flyer);
    windUp.Then(flyer.TweenScale(swell, SWELL_SECONDS, Ease::OutBack)).Pause(POISE_SECONDS);
    // The flight starts 0.35 + 0.15 = 0.5 seconds after the call, so a duration of 1 calls back
    // after about 1.5 seconds. Shrinking shares the flight's time and ease, so the box vanishes
    // just as it arrives.
    windUp.OnComplete(&flyer, [&flyer, duration, fly = std::move(fly), actionOnComplete = std::move(actionOnComplete),
                               ease = easeType] {
        flyer.TweenScale(0, duration, ease);
        fly().OnComplete(actionOnComplete);
    });
}

} // namespace CoreUI
