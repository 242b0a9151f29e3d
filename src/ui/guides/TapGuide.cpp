/*
 * Loops a tap: fade in, hover, press, fade out. Activating the node starts it through `OnEnable`,
 * and the show methods only place the guide and activate it. Each round ends by calling
 * `StartGuiding` again, which resets the pictures and starts a new routine.
 */
#include "ui/guides/TapGuide.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

constexpr float FADE_SECONDS = 0.15f;
constexpr float HOVER_SECONDS = 0.25f;
constexpr float PRESS_SECONDS = 0.5f;

} // namespace

void TapGuide::ShowByAnchorPos(Vec2 pos)
{
    GetBox().SetAnchoredPosition(pos);
    // A gentle hide under way would still switch the node off at its end. Going inactive halts
    // that fade, and coming back restarts the tap through `OnEnable`.
    if (IsFadingOut())
        SetNodeActive(false);
    SetNodeActive(true);
}

void TapGuide::ShowByWorldPos(Vec2 pos)
{
    ShowByAnchorPos(ConvertWorldPointToCanvasPoint(pos));
}

void TapGuide::ShowTapGuide(const Box& target, Vec2 offset, bool isFlip)
{
    Box& box = GetBox();
    box.SetParent(target.Parent(), Keep::Local);
    box.MakeLastSibling();
    box.SetAnchors(target.AnchorMin(), target.AnchorMax());
    box.SetScale({isFlip ? -1 : 1, 1});
    // An anchored position carries over only between boxes with the same parent and anchors, so
    // both are set first.
    ShowByAnchorPos(target.AnchoredPosition() + offset);
}

void TapGuide::Describe(Fields& fields)
{
    HandGuide::Describe(fields);
    fields("clickIcon", clickIcon);
}

void TapGuide::OnEnable()
{
    StartGuiding();
}

Tween TapGuide::FadeOut()
{
    return FadeAll(0, FADE_SECONDS, Ease::Linear);
}

void TapGuide::StartGuiding()
{
    Reset();
    clickIcon->SetNodeActive(false);
    clickIcon->SetColor(Color::Black(0));
    Start(Tap());
}

Routine TapGuide::Tap()
{
    co_await hand->TweenAlpha(1, FADE_SECONDS, Ease::Linear).Unscaled();
    co_await Wait::Seconds(HOVER_SECONDS);
    hand->SetSprite(hand2);
    clickIcon->SetNodeActive(true);
    co_await Wait::Seconds(PRESS_SECONDS);
    // This fade is not stored in `_fadeOut`, so `IsFadingOut` stays false between rounds and a
    // show then merely moves the hand.
    FadeOut().OnComplete(this, &TapGuide::StartGuiding);
}

} // namespace CoreUI
