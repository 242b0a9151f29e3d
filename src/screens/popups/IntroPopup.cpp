/*
 * Records the introduction as seen while the popup zooms in, and lets the home screen continue
 * once it has zoomed out.
 */
#include "screens/popups/IntroPopup.h"

#include "engine/content/Fields.h"
#include "engine/platform/Prefs.h"
#include "engine/widgets/Button.h"
#include "screens/home/HomeScreen.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

void IntroPopup::OnCreate()
{
    OvershootPopup::OnCreate();
    _btnGo->clicked.Connect(this, &IntroPopup::OnClickBtnGo);
}

void IntroPopup::ZoomInContentRect(Action completedAct)
{
    OvershootPopup::ZoomInContentRect(std::move(completedAct));
    if (!Prefs::Has(_seenKey))
        Prefs::SetInt(_seenKey, 1);
    // The key is stored before this call, so the buttons are set up with the place already marked.
    if (Ui().homeScr)
        Ui().homeScr->SetUpAllBtnCanLocked();
}

void IntroPopup::ZoomOutContentRect(Action act)
{
    // The caller's action runs first, and the home screen is looked up after it, in case the
    // action changed it.
    const auto onHidden = [act] {
        act();
        if (Ui().homeScr)
            Ui().homeScr->ShowUnlockItemsScreen();
    };
    OvershootPopup::ZoomOutContentRect({this, onHidden});
}

void IntroPopup::Describe(Fields& fields)
{
    OvershootPopup::Describe(fields);
    fields("btnGo", _btnGo);
}

} // namespace CoreUI
