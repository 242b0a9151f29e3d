/*
 * Tracks the player's day and picks the dishes of a main play. The stored day and the wins within
 * it drive everything: the day selects rows in the quota and dish tables, and the wins select the
 * dish within a day. Both tables must be sorted by rising day, because only their last entry is
 * compared to tell whether the player has outrun them.
 */
#include "core/data/DayProgress.h"

#include "core/data/tables/Lookup.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Prefs.h"

namespace DataCore {

namespace {

constexpr int QUOTA_PAST_THE_TABLE = 4;
constexpr GameplayName FALLBACK_DISH = GameplayName::BobaTea;

} // namespace

// The quota belongs to the current day, so it is compared before the day moves on. One call
// advances at most one day, and wins beyond the quota are dropped, not carried over.
void DayProgress::CheckDoneDayProgress()
{
    if (PlayTimesCompletedInDay.Get() < Quota())
        return;
    DayOfPlayer.Add(1);
    PlayTimesCompletedInDay.Set(0);
}

// Gives a fraction from 0 to 1, not a percentage: 3 wins of 4 give 0.75. Wins above the quota are
// capped, and a quota of 0 gives 0 instead of dividing by it.
float DayProgress::GetDayProgressValuePercent() const
{
    const int quota = Quota();
    return quota > 0 ? static_cast<float>(std::min(PlayTimesCompletedInDay.Get(), quota)) / static_cast<float>(quota)
                     : 0;
}

void DayProgress::SetListGpInThisPlayTime()
{
    Log::Info("SetListGpInThisPlayTime");
    // The picks can be random, so they are drawn once and kept here; asking the getters again
    // could name other dishes.
    listGpNameInThisPlayTime = {GetFirstGamePlay()};
    if (DayOfPlayer.Get() > 1)
        listGpNameInThisPlayTime.push_back(GetSecondGamePlay());
}

GameplayName DayProgress::GetFirstGamePlay() const
{
    if (IsPastThePlan())
        return Random::Pick(gamePlayEachDayData->randomGps);

    const int won = PlayTimesCompletedInDay.Get();
    for (const GamePlayEachDayInfos& plan : gamePlayEachDayData->gamePlayEachDaysInfos) {
        if (plan.day != DayOfPlayer.Get())
            continue;
        if (plan.numberGpHaveDone == 1)
            return plan.mainGp;
        // With two extra dishes, 0 wins gives the first, 1 win the second, and from 2 wins on the
        // dish is random.
        if (!plan.extraGps.empty())
            return won < std::ssize(plan.extraGps) ? plan.extraGps[won] : Random::Pick(gamePlayEachDayData->randomGps);
    }
    return FALLBACK_DISH;
}

GameplayName DayProgress::GetSecondGamePlay() const
{
    if (IsPastThePlan())
        return gamePlayEachDayData->mainGps;
    const auto* plan =
        FindBy(gamePlayEachDayData->gamePlayEachDaysInfos, &GamePlayEachDayInfos::day, DayOfPlayer.Get());
    return plan ? plan->mainGp : FALLBACK_DISH;
}

bool DayProgress::CheckWillShowUnlockItemScreen() const
{
    const auto& days = unlockItemByDayData.unlockedItemsPerDay;
    const int day = DayOfPlayer.Get();
    return day > 1 && !days.empty() && day <= days.back().dayToUnlock && PlayTimesCompletedInDay.Get() == 0 &&
           !Prefs::Has(UnlockScreenKey());
}

void DayProgress::SetHasShowUnlockItemScreenInCurrentDay()
{
    Prefs::SetInt(UnlockScreenKey(), 1);
}

bool DayProgress::CanShowRatePopup(bool allowedRemotely) const
{
    // The counter is one ahead of the finished plays, so a threshold of 3 would be reached after
    // two of them.
    return allowedRemotely && !Prefs::Has(CONFIG::KEY_HAS_SHOW_RATE_POPUP) &&
           CurrentPlayMainGpTimes.Get() >= CONFIG::NUMBER_GAME_PLAY_SHOW_RATE_POP_UP;
}

int DayProgress::Quota() const
{
    const int day = DayOfPlayer.Get();
    if (upgradeDaysData.empty() || day > upgradeDaysData.back().day)
        return QUOTA_PAST_THE_TABLE;
    // Stays 0 for a day that is missing between two entries; if a day is listed twice, the later
    // entry counts.
    int quota = 0;
    for (const UpgradeDayData& entry : upgradeDaysData)
        if (entry.day == day)
            quota = entry.playTimesMustCompleted;
    return quota;
}

bool DayProgress::IsPastThePlan() const
{
    const auto& days = gamePlayEachDayData->gamePlayEachDaysInfos;
    return days.empty() || DayOfPlayer.Get() > days.back().day;
}

std::string DayProgress::UnlockScreenKey() const
{
    return CONFIG::KEY_SHOW_UNLOCK_SCREEN_IN_DAY_ + std::to_string(DayOfPlayer.Get());
}

} // namespace DataCore
