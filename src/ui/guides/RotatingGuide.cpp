/*
 * Swings a hand along an arc by turning its parent, `rotater`, about the arc's centre. A show
 * resets everything, places the pivot and the hand, activates the node and starts a routine that
 * fades in, presses and hands over to endless tweens. Those turn the parent and not the hand, so a
 * fade on the hand leaves them running.
 */
#include "ui/guides/RotatingGuide.h"

#include "engine/content/Fields.h"

#include <cmath>

namespace CoreUI {

namespace {

constexpr float FADE_SECONDS = 0.25f;
constexpr float HOVER_SECONDS = 0.25f;
constexpr float GRIP_SECONDS = 0.25f;
constexpr float SWING_SECONDS = 0.8f;

} // namespace

void RotatingGuide::ShowByAnchorPos(Vec2 pos, float radius, float angle)
{
    Reset();
    GetBox().SetAnchoredPosition(pos);
    // `Reset` does not touch the rotater, so the swing of an earlier show has to be ended here.
    rotater->KillTweens();
    rotater->SetRotation(0);
    // The two offsets cancel while the rotater is unturned. With a radius of 200 the pivot lies
    // 200 below the node and the hand 200 above the pivot, which is on the node itself.
    rotater->SetAnchoredPosition({0, -std::abs(radius)});
    hand->GetBox().SetAnchoredPosition({0, std::abs(radius)});
    SetNodeActive(true);
    Start(Swing(std::abs(angle)));
}

void RotatingGuide::ShowByWorldPos(Vec2 pos, float radius, float angle)
{
    ShowByAnchorPos(ConvertWorldPointToCanvasPoint(pos), radius, angle);
}

void RotatingGuide::Describe(Fields& fields)
{
    HandGuide::Describe(fields);
    fields("leftA", leftA)("rightA", rightA)("rotater", rotater);
}

Tween RotatingGuide::FadeOut()
{
    return Fade(0, Ease::InQuad);
}

Tween RotatingGuide::Fade(float alpha, Ease ease) const
{
    leftA->TweenAlpha(alpha, FADE_SECONDS, ease);
    rightA->TweenAlpha(alpha, FADE_SECONDS, ease);
    return hand->TweenAlpha(alpha, FADE_SECONDS, ease).Unscaled();
}

Routine RotatingGuide::Swing(float angle)
{
    co_await Fade(1, Ease::OutQuad);
    co_await Wait::Seconds(HOVER_SECONDS);
    hand->SetSprite(hand2);

    // Tweens alone from here, so that the swing goes on while the hand fades out.
    const Tween toTheRight = rotater->TweenRotation(-angle, SWING_SECONDS / 2, Ease::InOutSine);
    // The first move covers half the arc in half the time. For 30 degrees it goes from 0 to -30 in
    // 0.4 seconds, then swings the 60 degrees between -30 and 30 in 0.8 seconds each way.
    toTheRight.Delay(GRIP_SECONDS).Unscaled().OnComplete(this, [this, angle] {
        rotater->TweenRotation(angle, SWING_SECONDS, Ease::InOutSine).Yoyo().Unscaled();
    });
}

} // namespace CoreUI
