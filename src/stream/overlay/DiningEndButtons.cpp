/*
 * Slides the two buttons in from their hidden places and turns a tap on either into a screen
 * transition. The functions that open the next screen are handed to the transition, not run by the
 * tap itself. Both also hide the dining table and wall, which belong to the stage and not to the
 * screen that is spawned.
 */
#include "stream/overlay/DiningEndButtons.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

void OpenRestaurant()
{
    Ui().screens.SpawnDiningScreen();
    Ui().stage.ShowTableAndWallInDining(false);
}

void OpenHome()
{
    Ui().screens.SpawnHomeScreen(false);
    Ui().stage.ShowTableAndWallInDining(false);
}

} // namespace

void DiningEndButtons::SlideIn()
{
    SetNodeActive(true);
    SlideIn(*_btnReplay, _hideBtnReplayPos, _showBtnReplayPos);
    SlideIn(*_btnDone, _hideBtnDonePos, _showBtnDonePos);
}

void DiningEndButtons::Describe(Fields& fields)
{
    fields("btnReplay", _btnReplay)("hideBtnReplayPos", _hideBtnReplayPos)("showBtnReplayPos", _showBtnReplayPos);
    fields("btnDone", _btnDone)("hideBtnDonePos", _hideBtnDonePos)("showBtnDonePos", _showBtnDonePos);
    fields("timeMoveBtn", _timeMoveBtn);
}

void DiningEndButtons::OnCreate()
{
    // The handlers are static and use nothing of this component, so they are connected without an
    // owner.
    _btnReplay->clicked.Connect(&DiningEndButtons::OnClickBtnReplay);
    _btnDone->clicked.Connect(&DiningEndButtons::OnClickBtnDone);
}

void DiningEndButtons::OnClickBtnReplay()
{
    Ui().screens.RunTransition(&OpenRestaurant, {});
}

void DiningEndButtons::OnClickBtnDone()
{
    Ui().screens.RunTransition(&OpenHome, {});
}

void DiningEndButtons::SlideIn(Button& button, Vec2 from, Vec2 to) const
{
    // A button takes no taps until it has arrived, so a transition can't be started from one that
    // is still moving.
    button.SetInteractable(false);
    button.GetBox().SetAnchoredPosition(from);
    button.GetBox().TweenAnchoredPosition(to, _timeMoveBtn, Ease::InOutSine).OnComplete(&button, [&button] {
        button.SetInteractable(true);
    });
}

} // namespace CoreUI
