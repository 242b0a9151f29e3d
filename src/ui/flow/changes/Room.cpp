/*
 * Opens the room screen through a transition and its popup without one. The older screens are
 * released when the transition completes, before the caller's own action.
 */
#include "screens/room/InsideRoomPopup.h"
#include "screens/room/InsideRoomScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

void ScreenChanges::SpawnInsideRoomScreen(const Action& actionOnStay, const Action& actionOnComplete)
{
    const auto onStay = [actionOnStay] {
        // The caller's action runs before the screen is shown, and also when the screen is gone.
        actionOnStay();
        if (Ui().insideRoomScr)
            Ui().insideRoomScr->Show();
    };
    const auto onComplete = [actionOnComplete] {
        Spawner().ReleaseAllScreen();
        actionOnComplete();
    };
    Spawner().Spawn(Ui().insideRoomScr, {this, [=, this] { RunTransition({this, onStay}, {this, onComplete}); }});
}

void ScreenChanges::SpawnInsideRoomPopup()
{
    Spawner().Spawn(Ui().insideRoomPop, [] { Ui().insideRoomPop->Show(); });
}

} // namespace CoreUI
