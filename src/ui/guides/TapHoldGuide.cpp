#include "ui/guides/TapHoldGuide.h"

#include "engine/content/Fields.h"

namespace CoreUI {

namespace {

constexpr Ease EASE = Ease::InOutSine;
constexpr float APPEAR_SECONDS = 0.75f;
constexpr float HOLD_SECONDS = 1.5f;
constexpr float LINGER_SECONDS = 0.1f;
constexpr float RELEASE_SECONDS = 0.2f;
constexpr float HIDE_SECONDS = 0.25f;

} // namespace

void TapHoldGuide::StartGuiding()
{
    Reset();
    circle->SetFill(0);
    circle->SetAlpha(1);
    icon->SetActive(false);
    Start(Hold());
}

void TapHoldGuide::Describe(Fields& fields)
{
    HandGuide::Describe(fields);
    fields("circle", circle)("circleIcon", circleIcon)("icon", icon);
}

Tween TapHoldGuide::FadeOut()
{
    return FadeAll(0, HIDE_SECONDS, EASE);
}

Routine TapHoldGuide::Hold()
{
    co_await FadeAll(1, APPEAR_SECONDS, EASE);
    hand->SetSprite(hand2);
    icon->SetActive(true);
    co_await circle->TweenFill(1, HOLD_SECONDS, EASE).Unscaled();
    // The ring goes as soon as it is full; the finger lingers a moment before it lifts, since the tween that the fade
    // gives back, and so the delay, is the hand's alone.
    FadeAll(0, RELEASE_SECONDS, EASE).Delay(LINGER_SECONDS).OnComplete(this, &TapHoldGuide::StartGuiding);
}

} // namespace CoreUI
