/*
 * Fades and pops the consent form in, then turns the first press of either button into one answer.
 * Close emits the answer at once, but reports the form as closed only after the fade, when its
 * node has been told to go.
 */
#include "sdk/clients/local/ConsentForm.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"

namespace KestovaSDK {

namespace {

constexpr float OPEN_SECONDS = 0.35f;
constexpr float CLOSE_SECONDS = 0.18f;
constexpr float SMALL_SCALE = 0.8f;

} // namespace

void ConsentForm::Describe(Fields& fields)
{
    fields("group", _group)("panel", _panel)("btnAllow", _btnAllow)("btnDecline", _btnDecline);
}

void ConsentForm::OnCreate()
{
    _btnAllow->clicked.Connect(this, [this] { Start(Close(true)); });
    _btnDecline->clicked.Connect(this, [this] { Start(Close(false)); });

    _group->SetAlpha(0);
    _group->TweenAlpha(1, OPEN_SECONDS / 2).Unscaled();
    _panel->SetScale(SMALL_SCALE);
    _panel->TweenScale(1, OPEN_SECONDS, Ease::OutBack).Unscaled();
}

Routine ConsentForm::Close(bool allowed)
{
    // Presses during the 0.18 seconds of closing would otherwise start a second Close and emit
    // another answer.
    _group->SetInteractable(false);
    answered.Emit(allowed);

    // An answer within the first 0.35 seconds finds the opening tween still running, and it would
    // pull the scale the other way.
    _panel->KillTweens();
    _panel->TweenScale(SMALL_SCALE, CLOSE_SECONDS, Ease::InBack).Unscaled();
    co_await _group->TweenAlpha(0, CLOSE_SECONDS, Ease::InQuad).Unscaled();
    GetNode().Destroy();
    closed.Emit();
}

} // namespace KestovaSDK
