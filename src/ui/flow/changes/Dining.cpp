#include "core/data/DataBaseManager.h"
#include "screens/dining/DinningScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

namespace {

// The streamer stands in the restaurant, with no table. The screen is drawn over the stage, which shows through its
// window and between its conveyors: left as it was, the player's own wall, table and cake would stand in the
// restaurant.
void ShowDiningScreen()
{
    Ui().stage.ShowTableAndWallInDining(true);
    Ui().stage.HideTable();
    if (Ui().dinningScr)
        Ui().dinningScr->Show();
}

void HideStreamer()
{
    Spawner().ReleaseAllScreen();
    Ui().character.Hide();
}

} // namespace

void ScreenChanges::SpawnDiningScreen()
{
    Ui().events.PushStartLevelEvent(Db().progress.CurrentPlayAllModesTimes.Get());
    Spawner().Spawn(Ui().dinningScr, {this, [this] { RunTransition(&ShowDiningScreen, &HideStreamer); }});
}

} // namespace CoreUI
