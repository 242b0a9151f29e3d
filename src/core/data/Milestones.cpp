/*
 * Reads and writes one-time and daily flags straight from the preferences, with no copy in memory,
 * so every answer reflects what is stored now. Some flags count by merely existing and others by
 * their value, which is why the "done" methods differ in whether they check before writing.
 */
#include "core/data/Milestones.h"

#include "core/foundation/Config.h"
#include "engine/base/Time.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

namespace DataCore {

namespace {

// Absent until the tutorial on the Buy button has been left, 0 after that, and 1 once a tray is bought.
constexpr const char* BUY_KEY = CONFIG::KEY_FIRST_TIME_BUY_FOOD_IN_DINNING;

// The day and year are part of the key, so a new day reads a fresh key and the free spin returns
// without any reset. On the 45th day of a year the key ends in "45_" and that year.
std::string TodaysSpinKey()
{
    const Date today = Time::Today();
    return fmt::format("{}{}_{}", CONFIG::KEY_FREE_LUCKYWHEEL, today.DayOfYear(), today.year);
}

// The separators keep numbers apart: step 1, index 12 gives "_1_12", while step 11, index 2 gives
// "_11_2".
std::string OptionKey(std::string_view gameplay, int step, int index)
{
    return fmt::format("{}_{}_{}", gameplay, step, index);
}

} // namespace

bool Milestones::CheckIsFirstTimeChooseFoodInDining() const
{
    return !Prefs::Has(CONFIG::KEY_FIRST_TIME_CLICK_FOOD_IN_DINNING);
}

void Milestones::DoneFirstTimeChooseFoodInDining()
{
    if (CheckIsFirstTimeChooseFoodInDining())
        Prefs::SetInt(CONFIG::KEY_FIRST_TIME_CLICK_FOOD_IN_DINNING, 1);
}

bool Milestones::CheckIsFirstTimeShowTutBuyFoodInDining() const
{
    return !Prefs::Has(BUY_KEY);
}

void Milestones::DoneFirstTimeShowTutBuyFoodInDining()
{
    // Writes only when the key is absent, since a 0 written over a 1 would make the first tray
    // count as not bought.
    if (CheckIsFirstTimeShowTutBuyFoodInDining())
        Prefs::SetInt(BUY_KEY, 0);
}

bool Milestones::CheckIsFirstTimeBuyFoodInDining() const
{
    return Prefs::GetInt(BUY_KEY) != 1;
}

void Milestones::DoneFirstTimeBuyFoodInDining()
{
    Prefs::SetInt(BUY_KEY, 1);
}

int Milestones::GetFreeLuckyWheel() const
{
    return Prefs::GetInt(TodaysSpinKey());
}

void Milestones::SetFreeLuckyWheel()
{
    Prefs::SetInt(TodaysSpinKey(), 1);
}

int Milestones::GetRateViewStatus() const
{
    return Prefs::GetInt(CONFIG::KEY_CHECK_RATE_VIEW);
}

void Milestones::SetRateViewStatus(int status)
{
    Prefs::SetInt(CONFIG::KEY_CHECK_RATE_VIEW, status);
}

int Milestones::GetPaidOption(std::string_view gameplay, int step, int index) const
{
    return Prefs::GetInt(OptionKey(gameplay, step, index));
}

void Milestones::SetPaidOption(std::string_view gameplay, int step, int index, int value)
{
    Prefs::SetInt(OptionKey(gameplay, step, index), value);
}

int Milestones::GetAdsOptionStatus(std::string_view gameplay, int step, int index) const
{
    // The prefix keeps an option paid for with an ad apart from the same option paid for with
    // money.
    return Prefs::GetInt("ADS_" + OptionKey(gameplay, step, index));
}

void Milestones::SetAdsOptionStatus(std::string_view gameplay, int step, int index, int value)
{
    Prefs::SetInt("ADS_" + OptionKey(gameplay, step, index), value);
}

} // namespace DataCore
