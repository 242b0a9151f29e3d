/*
 * Opens and closes a panel by scaling its content and fading an optional backdrop. Show keeps the
 * close action, resets the look in InitUi and passes the zoom to OpenWith; ClosePopup runs the
 * reverse zoom through CloseWith. Both helpers raise one shared flag until their tween completes,
 * and OnClickClose ignores presses while it is up.
 */
#include "ui/popups/BasePopupController.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace CoreUI {

namespace {

constexpr float SWOLLEN_SCALE = 1.2f;
constexpr float SETTLE_SECONDS = 0.2f;

} // namespace

void BasePopupController::Show(Action closeAct)
{
    _closeAct = std::move(closeAct);
    InitUi({});
    ZoomInContentRect({});
}

void BasePopupController::ClosePopup(Action act)
{
    content->KillTweens();
    ZoomOutContentRect(std::move(act));
    if (shadowImg)
        FadeShadow(0);
}

void BasePopupController::Describe(Fields& fields)
{
    fields("content", content)("closeBtn", closeBtn)("shadowBtn", shadowBtn)("shadowImg", shadowImg);
}

void BasePopupController::InitUi(const Action& initAct)
{
    // A closing zoom still under way would go on shrinking the content and switch the node off at
    // its end.
    content->KillTweens();
    content->SetScale(0);
    _isScaling = true;
    if (shadowImg) {
        shadowImg->SetColor(Color::Black(0));
        FadeShadow(MAX_FADE);
    }
    // The flag turns true on the first pass, so a popup that is shown again does not connect its
    // buttons twice.
    if (!std::exchange(_closeButtonsWired, true))
        for (const Ref<Button>& button : {closeBtn, shadowBtn})
            ConnectIfPresent(button, this, &BasePopupController::OnClickClose);
    SetNodeActive(true);
    initAct();
}

void BasePopupController::ZoomInContentRect(Action completedAct)
{
    // The content grows from 0 to 1.2 in 0.35 seconds and settles to 1 in another 0.2, so the
    // close buttons respond after 0.55 seconds.
    Sequence zoom(*content);
    zoom.Then(content->TweenScale(SWOLLEN_SCALE, DURATION, Ease::InOutSine));
    zoom.Then(content->TweenScale(1, SETTLE_SECONDS, Ease::InOutSine));
    OpenWith(zoom, std::move(completedAct));
}

void BasePopupController::ZoomOutContentRect(Action act)
{
    CloseWith(content->TweenScale(0, DURATION, Ease::InQuad), std::move(act));
}

void BasePopupController::OpenWith(const Tween& zoom, Action completedAct)
{
    _isScaling = true;
    zoom.OnComplete(this, [this, completedAct = std::move(completedAct)] {
        _isScaling = false;
        completedAct();
    });
}

void BasePopupController::CloseWith(const Tween& zoom, Action act)
{
    _isScaling = true;
    zoom.OnComplete(this, [this, act = std::move(act)] {
        // The flag and the node are settled before the action runs, so an action that shows this
        // same popup again is not undone by these lines.
        _isScaling = false;
        SetNodeActive(false);
        act();
    });
}

void BasePopupController::OnClickClose()
{
    if (_isScaling)
        return;
    _closeAct();
    // The action may have released the popup.
    if (IsAlive())
        ClosePopup({});
}

void BasePopupController::FadeShadow(float alpha) const
{
    shadowImg->KillTweens();
    shadowImg->TweenAlpha(alpha, DURATION, Ease::Linear);
}

} // namespace CoreUI
