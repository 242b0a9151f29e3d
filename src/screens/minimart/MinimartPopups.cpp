#include "screens/minimart/MinimartPopups.h"

#include "core/foundation/Config.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "screens/home/HomeScreen.h"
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

void MinimartPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _btnGo->clicked.Connect(this, [] { Ui().screens.SpawnMinimartScreen(); });
}

void MinimartPopup::ZoomInContentRect(Action completedAct)
{
    if (!Prefs::Has(CONFIG::KEY_SHOW_TUT_MINIMART))
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_MINIMART, 1);
    if (Ui().homeScr)
        Ui().homeScr->SetUpAllBtnCanLocked();
    OpenWith(content->TweenScale(1, DURATION, Ease::OutBack), std::move(completedAct));
}

void MinimartPopup::ZoomOutContentRect(Action act)
{
    const auto onHidden = [act] {
        act();
        if (Ui().homeScr)
            Ui().homeScr->ShowUnlockItemsScreen();
    };
    CloseWith(content->TweenScale(0, DURATION, Ease::InBack), {this, onHidden});
}

void MinimartPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("btnGo", _btnGo);
}

void NoMoneyPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _okBtn->clicked.Connect(this, &PlayUi);
}

void NoMoneyPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("okBtn", _okBtn);
}

void QuitMinimartPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _okBtn->clicked.Connect(this, &QuitMinimartPopup::OnClickOk);
}

void QuitMinimartPopup::OnClickOk()
{
    ClosePopup();
    Ui().screens.SpawnHomeScreenWithTransition(false, {&Ui(), &HideMinimart});
    PlayUi();
}

void QuitMinimartPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("okBtn", _okBtn);
}

void RemoveAdsItemPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _removeBtn->clicked.Connect(this, &RemoveAdsItemPopup::OnClickRemove);
}

void RemoveAdsItemPopup::OnClickRemove()
{
    ClosePopup();
    PlayUi();
    if (Ui().minimartScr)
        Ui().minimartScr->RemoveItemImmediately();
}

void RemoveAdsItemPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("removeBtn", _removeBtn);
}

} // namespace CoreUI
