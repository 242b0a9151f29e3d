#pragma once

#include "core/data/StoredInt.h"
#include "core/data/tables/DayTables.h"
#include "core/foundation/Config.h"

namespace DataCore {

// How far the player has come, and what the next main play cooks.
// A day is a level: it ends when its quota of main plays is won.
class DayProgress {
public:
    std::vector<UpgradeDayData> upgradeDaysData;
    Asset<GamePlayEachDayData> gamePlayEachDayData;
    UnlockItemByDayData unlockItemByDayData;

    StoredInt DayOfPlayer{CONFIG::KEY_DAY_OF_PLAYER, 1, 1, StoredInt::MAX_COUNT};
    StoredInt PlayTimesCompletedInDay{CONFIG::KEY_NUMBER_PLAY_TIMES_COMPLETED_IN_DAY, 0, 0, StoredInt::MAX_COUNT};
    // The plays finished, plus one.
    StoredInt CurrentPlayMainGpTimes{CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 1, 1, StoredInt::MAX_COUNT};
    StoredInt CurrentPlayAllModesTimes{CONFIG::KEY_NUMBER_CURRENT_PLAY_ALL_MODE_TIMES, 1, 1, StoredInt::MAX_COUNT};

    void CheckDoneDayProgress();
    float GetDayProgressValuePercent() const;

    // The main play under way: its dishes in cooking order, and how many of them are made.
    std::vector<GameplayName> listGpNameInThisPlayTime;
    int numberTimesMakeFoodComplete = 0;

    void SetListGpInThisPlayTime();
    GameplayName GetFirstGamePlay() const;
    GameplayName GetSecondGamePlay() const;

    // What the home screen has to show.
    bool CheckWillShowUnlockItemScreen() const;
    void SetHasShowUnlockItemScreenInCurrentDay();
    bool CheckCanShowSmallsBtnInHome() const { return CurrentPlayMainGpTimes.Get() > 0; }
    // `allowedRemotely` is the remote "rating_popup".
    bool CanShowRatePopup(bool allowedRemotely) const;

private:
    int Quota() const;
    bool IsPastThePlan() const;
    std::string UnlockScreenKey() const;
};

} // namespace DataCore
