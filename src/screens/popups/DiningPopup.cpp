#include "screens/popups/DiningPopup.h"

#include "core/foundation/Config.h"
#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "screens/home/HomeScreen.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

void DiningPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _btnGo->clicked.Connect(this, &DiningPopup::OnClickBtnGo);
}

void DiningPopup::OnClickBtnGo()
{
    Ui().screens.SpawnDiningScreen();
}

void DiningPopup::ZoomInContentRect(Action completedAct)
{
    OvershootPopup::ZoomInContentRect(std::move(completedAct));
    Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
    if (Ui().homeScr)
        Ui().homeScr->SetUpAllBtnCanLocked();
}

void DiningPopup::ZoomOutContentRect(Action act)
{
    const auto onHidden = [act] {
        act();
        if (Ui().homeScr)
            Ui().homeScr->ShowUnlockItemsScreen();
    };
    OvershootPopup::ZoomOutContentRect({this, onHidden});
}

void DiningPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("btnGo", _btnGo);
}

} // namespace CoreUI
