/*
 * Loops a hand that grips at one point and drags to another. The loop is a single sequence made on
 * the hand, so ending the hand's tweens ends it, and its running state tells `Show` whether to
 * ignore a call.
 */
#include "ui/guides/SwipeFoodGuide.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

constexpr float BEAT_SECONDS = 0.15f;
constexpr float FADE_SECONDS = 0.25f;

} // namespace

void SwipeFoodGuide::Show(Vec2 startWorldPos, Vec2 endWorldPos)
{
    if (_drag.IsRunning())
        return;
    const Vec2 start = ConvertWorldPointToCanvasPoint(startWorldPos);
    const Vec2 end = ConvertWorldPointToCanvasPoint(endWorldPos);
    Reset();
    hand->GetBox().SetAnchoredPosition(start);
    SetNodeActive(true);

    Sequence drag(*hand);
    // Each round ends with the hand pressing, clear and at the far point, so the next one first
    // restores picture, alpha and place.
    drag.Call({this, [this, start] {
                   hand->SetSprite(hand1);
                   hand->SetAlpha(1);
                   hand->GetBox().SetAnchoredPosition(start);
               }});
    drag.Pause(BEAT_SECONDS).Call({this, [this] { hand->SetSprite(hand2); }}).Pause(BEAT_SECONDS);
    drag.Then(hand->GetBox().TweenAnchoredPosition(end, movingDuration, Ease::InOutSine)).Pause(BEAT_SECONDS);
    drag.Then(FadeOut()).Pause(BEAT_SECONDS);
    // With a `movingDuration` of 1 a round takes 1.85 seconds: four beats of 0.15, the drag and
    // the fade of 0.25.
    _drag = drag.Loop();
}

void SwipeFoodGuide::Describe(Fields& fields)
{
    HandGuide::Describe(fields);
    fields("movingDuration", movingDuration);
}

Tween SwipeFoodGuide::FadeOut()
{
    return hand->TweenAlpha(0, FADE_SECONDS, Ease::Linear);
}

} // namespace CoreUI
