/*
 * Strokes a hand along a line again and again. `Show` turns and sizes the guide, then starts a
 * routine whose pace comes from the track's length. That routine has no end of its own and runs
 * until the guide is halted.
 */
#include "ui/guides/SwipeGuideUIController.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

// Canvas units a second.
constexpr float FIXED_DISTANCE = 480;
constexpr float FADE_SECONDS = 0.25f;
constexpr float GRIP_SECONDS = 0.15f;

} // namespace

void SwipeGuideUIController::Show(float size, Vec2 pos, float angle, int dir)
{
    if (IsNodeActive())
        return;
    Reset();
    GetNode().SetRotation(angle);
    GetBox().SetAnchoredPosition(ConvertWorldPointToCanvasPoint(pos));
    hand->GetNode().SetScale(dir > 0 ? 1.f : -1.f);
    // Undoes the node's turn, so the hand stays upright while its path is slanted.
    hand->GetNode().SetRotation(-angle);

    Box& track = *GetNode().Child(0).AsBox();
    // Divides the track's scale out: a `size` of 300 at a scale of 0.5 gives an own size of 600,
    // which shows as 300.
    track.SetOwnSize(size / track.Scale());

    SetNodeActive(true);
    line->TweenAlpha(1, FADE_SECONDS, Ease::Linear).Unscaled();
    Start(Stroke(track.OwnSize().x));
}

void SwipeGuideUIController::Describe(Fields& fields)
{
    HandGuide::Describe(fields);
    fields("line", line)("beginPos", beginPos);
}

Tween SwipeGuideUIController::FadeOut()
{
    return FadeAll(0, FADE_SECONDS, Ease::Linear);
}

Routine SwipeGuideUIController::Stroke(float length)
{
    const float seconds = length / FIXED_DISTANCE;
    const Vec2 endPos(length, beginPos.y);
    Box& handRect = hand->GetBox();
    while (true) {
        hand->KillTweens();
        hand->SetSprite(hand1);
        hand->SetAlpha(0);
        handRect.SetAnchoredPosition(beginPos);
        co_await hand->TweenAlpha(1, FADE_SECONDS, Ease::Linear).Unscaled();
        hand->SetSprite(hand2);
        // Fades over the last third of the slide, so both end together. A length of 480 takes 1
        // second: the slide runs from 0.15 to 1.15 and the fade from about 0.82 to 1.15.
        hand->TweenAlpha(0, seconds / 3, Ease::Linear).Delay(GRIP_SECONDS + seconds * 2 / 3).Unscaled();
        co_await handRect.TweenAnchoredPosition(endPos, seconds).Delay(GRIP_SECONDS).Unscaled();
    }
}

} // namespace CoreUI
