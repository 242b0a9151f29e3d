/*
 * Replaces both zoom steps with single tweens that use back easing, and leaves the flag, the
 * callbacks and the deactivation to the base's OpenWith and CloseWith.
 */
#include "ui/popups/OvershootPopup.h"

#include "engine/content/Fields.h"

namespace CoreUI {

void OvershootPopup::Describe(Fields& fields)
{
    BasePopupController::Describe(fields);
    fields("zoomInDelay", zoomInDelay);
}

void OvershootPopup::ZoomInContentRect(Action completedAct)
{
    // The delay belongs to the tween handed on, so the close buttons stay deaf through it as well.
    OpenWith(content->TweenScale(1, DURATION, Ease::OutBack).Delay(zoomInDelay), std::move(completedAct));
}

void OvershootPopup::ZoomOutContentRect(Action act)
{
    CloseWith(content->TweenScale(0, DURATION, Ease::InBack), std::move(act));
}

} // namespace CoreUI
