#include "core/foundation/Config.h"
#include "engine/base/Log.h"
#include "engine/platform/Prefs.h"
#include "screens/home/HomeScreen.h"
#include "screens/popups/DiningPopup.h"
#include "screens/popups/RatePopup.h"
#include "screens/settings/SettingsPopup.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

#include <utility>

namespace CoreUI {

namespace {

// Behind the loading overlay home waits to be shown by its hand-over.
void ShowHomeUnlessLoading()
{
    if (!Ui().homeScr)
        return;
    Spawner().HideOlderScreens();
    if (Ui().IsLoading())
        Ui().homeScr->SetNodeActive(false);
    else
        Ui().homeScr->Show();
}

} // namespace

void ScreenChanges::SpawnHomeScreen(bool)
{
    Ui().stage.ShowTable(Stage::HOME_TABLE_Y);
    Spawner().Spawn(Ui().homeScr, &ShowHomeUnlessLoading);
}

void ScreenChanges::SpawnHomeScreenWithTransition(bool, const Action& actionOnStay, const Action& actionOnComplete)
{
    const auto onStay = [actionOnStay] {
        Ui().stage.ShowTable(Stage::HOME_TABLE_Y);
        ShowHomeUnlessLoading();
        actionOnStay();
    };
    const auto onComplete = [actionOnComplete] {
        Spawner().ReleaseAllScreen();
        // The dish's table holds its pictures, which home does not show.
        Ui().gameplayData = nullptr;
        actionOnComplete();
    };
    const auto onReady = [=, this] {
        Ui().homeScr->HideUiMainHome();
        Ui().character.SpawnCharacterAnim();
        RunTransition({this, onStay}, {this, onComplete});
    };
    Spawner().Spawn(Ui().homeScr, {this, onReady});
}

void ScreenChanges::LeaveFailedChange(std::string_view failed)
{
    // Home failing too leaves nothing to fall back on; a later failure may try again.
    if (failed == TypeName(typeid(HomeScreen))) {
        _isLeavingFailure = false;
        return;
    }
    if (std::exchange(_isLeavingFailure, true))
        return;
    Log::Warning("A failure left the game half way, so it goes home");
    Spawner().ReleaseAllPopup();
    const auto clear = [] {
        Spawner().ReleaseAllPopup();
        Spawner().ReleaseAllGameplays();
    };
    SpawnHomeScreenWithTransition(false, {this, clear}, {this, [this] { _isLeavingFailure = false; }});
}

void ScreenChanges::ShowHomeAfterLoading()
{
    Ui().character.CharacterPlayStartAnim();
    if (Ui().homeScr)
        Ui().homeScr->Show();
}

void ScreenChanges::SpawnSettingsPopup()
{
    Spawner().Spawn(Ui().settingsPop, [] { Ui().settingsPop->Show(); });
}

void ScreenChanges::SpawnRatePopup()
{
    Spawner().Spawn(Ui().ratePop, [] { Ui().ratePop->Show(); });
    // At once, so that a second request during the load finds it asked already.
    Prefs::SetInt(CONFIG::KEY_HAS_SHOW_RATE_POPUP, 1);
}

void ScreenChanges::SpawnDiningPopup()
{
    Spawner().Spawn(Ui().diningPop, [] { Ui().diningPop->Show(); });
}

} // namespace CoreUI
