/*
 * Loads the screen for an unlocked item, then shows it and its contents in turn.
 */
#include "screens/unlock/UnlockScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

void ScreenChanges::SpawnUnlockItemScreen()
{
    Spawner().Spawn(Ui().unlockItemScr, [] {
        Ui().unlockItemScr->Show();
        Ui().unlockItemScr->ShowUi();
    });
}

} // namespace CoreUI
