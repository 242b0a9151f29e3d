/*
 * Closes popups through their own buttons, and gives the loading and transition covers to SitOut.
 */
#include "engine/widgets/Button.h"
#include "pilot/bot/Bot.h"
#include "ui/flow/TransitionUiScreen.h"
#include "ui/loading/LoadingScreen.h"
#include "ui/popups/BasePopupController.h"

using namespace CoreUI;

namespace {

void Close(Bot& bot, BasePopupController& popup)
{
    if (popup.IsScaling())
        return;
    // The order matters: shadowBtn is tried only when closeBtn is null or could not be tapped.
    for (const Ref<Button>& button : {popup.closeBtn, popup.shadowBtn})
        if (button && bot.TryTap(button->GetNode()))
            return;
}

const Move LOADING(Move::Cover, SitOut<LoadingScreen>);
const Move FLASH(Move::Cover, SitOut<TransitionUiScreen>);
const Move ANY_POPUP(Move::AnyPopup, Close);

} // namespace
