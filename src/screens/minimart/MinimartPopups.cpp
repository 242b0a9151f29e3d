/*
 * Wires the buttons of the minimart's popups to what follows: entering the shop, dismissing a
 * notice, going home, or giving up an item. The overrides of OnCreate and Describe call the base
 * version first, as its own work would otherwise be skipped. The minimart screen is looked up at
 * the moment it is needed and may be absent.
 */
#include "screens/minimart/MinimartPopups.h"

#include "core/foundation/Config.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "screens/minimart/MinimartScreen.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

void PlayUi()
{
    Sounds().PlaySound("UI");
}

void HideMinimart()
{
    if (Ui().minimartScr)
        Ui().minimartScr->SetNodeActive(false);
}

} // namespace

MinimartPopup::MinimartPopup() : IntroPopup(CONFIG::KEY_SHOW_TUT_MINIMART) {}

void MinimartPopup::OnClickBtnGo()
{
    Ui().screens.SpawnMinimartScreen();
}

void NoMoneyPopup::OnCreate()
{
    BasePopupController::OnCreate();
    _okBtn->clicked.Connect(this, &NoMoneyPopup::OnClickOk);
}

void NoMoneyPopup::OnClickOk()
{
    // An OK that left the notice standing would look broken: it closes as the close button does.
    PlayUi();
    OnClickClose();
}

void NoMoneyPopup::Describe(Fields& fields)
{
    BasePopupController::Describe(fields);
    fields("okBtn", _okBtn);
}

void QuitMinimartPopup::OnCreate()
{
    BasePopupController::OnCreate();
    _okBtn->clicked.Connect(this, &QuitMinimartPopup::OnClickOk);
}

void QuitMinimartPopup::OnClickOk()
{
    ClosePopup();
    // HideMinimart goes along as a callback instead of being called here, so the transition
    // decides when the shop is hidden.
    Ui().screens.SpawnHomeScreenWithTransition(false, {&Ui(), &HideMinimart});
    PlayUi();
}

void QuitMinimartPopup::Describe(Fields& fields)
{
    BasePopupController::Describe(fields);
    fields("okBtn", _okBtn);
}

void RemoveAdsItemPopup::OnCreate()
{
    BasePopupController::OnCreate();
    _removeBtn->clicked.Connect(this, &RemoveAdsItemPopup::OnClickRemove);
}

void RemoveAdsItemPopup::OnClickRemove()
{
    ClosePopup();
    PlayUi();
    // The screen knows which item is meant; this popup holds no reference to it.
    if (Ui().minimartScr)
        Ui().minimartScr->RemoveItemImmediately();
}

void RemoveAdsItemPopup::Describe(Fields& fields)
{
    BasePopupController::Describe(fields);
    fields("removeBtn", _removeBtn);
}

} // namespace CoreUI
