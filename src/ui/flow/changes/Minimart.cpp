/*
 * Opens the minimart and its popups. The minimart is shown as soon as it has loaded, and only then
 * does the transition start, with the streamer hidden midway and the older screens released at the
 * end. The popups are simply shown once loaded, with no transition.
 */
#include "core/data/DataBaseManager.h"
#include "screens/minimart/MinimartPopups.h"
#include "screens/minimart/MinimartScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

namespace CoreUI {

void ScreenChanges::SpawnMinimartScreen(const Action& actionOnStay, const Action& actionOnComplete)
{
    // Pushed before the load is requested, so the event does not wait for the screen.
    Ui().events.PushStartLevelEvent(Db().progress.CurrentPlayAllModesTimes.Get());
    const auto onStay = [actionOnStay] {
        Ui().character.Hide();
        if (Ui().minimartScr)
            Ui().minimartScr->SetNodeActive(true);
        actionOnStay();
    };
    // Releasing comes first, so that whatever the caller's action opens is left alone.
    const auto onComplete = [actionOnComplete] {
        Spawner().ReleaseAllScreen();
        actionOnComplete();
    };
    const auto onReady = [=, this] {
        if (Ui().minimartScr)
            Ui().minimartScr->Show();
        RunTransition({this, onStay}, {this, onComplete});
    };
    Spawner().Spawn(Ui().minimartScr, {this, onReady});
}

void ScreenChanges::SpawnMinimartPopup()
{
    Spawner().Spawn(Ui().minimartPop, [] { Ui().minimartPop->Show(); });
}

void ScreenChanges::SpawnNoMoneyPopup()
{
    Spawner().Spawn(Ui().noMoneyPop, [] { Ui().noMoneyPop->Show(); });
}

void ScreenChanges::SpawnQuitMinimartPopup()
{
    Spawner().Spawn(Ui().quitMinimartPop, [] { Ui().quitMinimartPop->Show(); });
}

void ScreenChanges::SpawnRemoveAdsItemPopup()
{
    Spawner().Spawn(Ui().rmAdsItemPop, [] { Ui().rmAdsItemPop->Show(); });
}

} // namespace CoreUI
