/*
 * Supplies the dining key that IntroPopup marks as seen, and opens the dining screen.
 */
#include "screens/popups/DiningPopup.h"

#include "core/foundation/Config.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

DiningPopup::DiningPopup() : IntroPopup(CONFIG::KEY_SHOW_TUT_DINING) {}

void DiningPopup::OnClickBtnGo()
{
    Ui().screens.SpawnDiningScreen();
}

} // namespace CoreUI
