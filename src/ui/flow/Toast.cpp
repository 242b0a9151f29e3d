/*
 * Shows one message at a time by running a routine that fades and scales the plate in, waits, and
 * fades it out.
 */
#include "ui/flow/Toast.h"

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr float FADE_IN_SECONDS = 0.35f;
constexpr float FADE_OUT_SECONDS = 0.25f;

} // namespace

void Toast::ShowNotification(std::string value, float duration)
{
    // The older routine would otherwise wake up later and hide the new message.
    _showing.Stop();
    notiTxt->SetText(std::move(value));
    _showing = Ui().Start(Play(duration));
}

void Toast::HideNotification()
{
    _showing.Stop();
    plate->SetNodeActive(false);
}

Routine Toast::Play(float duration)
{
    Node& node = plate->GetNode();
    plate->KillTweens();
    node.KillTweens();
    plate->SetAlpha(0);
    node.SetScale(0);
    node.SetActive(true);

    plate->TweenAlpha(1, FADE_IN_SECONDS, Ease::Linear);
    node.TweenScale(1, FADE_IN_SECONDS);
    // The fade in is added so that the text stays fully visible for the whole duration: 3 seconds
    // means waiting 3.35, then fading for 0.25.
    co_await Wait::Seconds(duration + FADE_IN_SECONDS);
    co_await plate->TweenAlpha(0, FADE_OUT_SECONDS, Ease::Linear);
    node.SetActive(false);
}

} // namespace CoreUI
