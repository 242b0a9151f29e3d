/*
 * Describes the day tables to the content system and fills the unlock screens. The pictures are
 * not part of the described data: they are collected from the dishes' tables, so SetData has to
 * run before the pictures of a day are asked for.
 */
#include "core/data/tables/DayTables.h"

#include "core/data/tables/Lookup.h"
#include "engine/base/Log.h"
#include "engine/content/Fields.h"

namespace DataCore {

void GamePlayEachDayInfos::Describe(Fields& fields)
{
    fields("day", day)("numberGpHaveDone", numberGpHaveDone)("mainGp", mainGp)("extraGps", extraGps);
}

void GamePlayEachDayData::Describe(Fields& fields)
{
    fields("mainGps", mainGps)("randomGps", randomGps)("gamePlayEachDaysInfos", gamePlayEachDaysInfos);
}

void UpgradeDayData::Describe(Fields& fields)
{
    fields("day", day)("playTimesMustCompleted", playTimesMustCompleted);
}

void UnlockedItemPerDay::Describe(Fields& fields)
{
    // Leaves out itemsSprite, which SetData fills.
    fields("dayToUnlock", dayToUnlock);
}

void UnlockItemByDayData::SetData()
{
    // Pictures in the first entry mean that the gathering was done before, so a repeated call
    // costs nothing.
    if (unlockedItemsPerDay.empty() || !unlockedItemsPerDay.front().itemsSprite.empty())
        return;
    using enum GameplayName;
    // The order of the dishes is also the order in which their pictures appear within a day.
    for (const GameplayName dish : {Bingsu, Burger, Curry, Tanghulu, BobaTea, IceCream, SpicyNoodle})
        if (const auto table = LoadGameplayData(dish))
            SetData(*table);
}

void UnlockItemByDayData::SetData(const GameplayDataSO& gameplayDataSo)
{
    for (const GameplayStep& step : gameplayDataSo.steps)
        for (const GameplayOptionData& option : step.options)
            for (auto& [day, sprites] : unlockedItemsPerDay)
                if (day == option.dayUnlock && option.thumbnail && std::ranges::count(sprites, option.thumbnail) == 0)
                    sprites.push_back(option.thumbnail);
}

std::vector<Asset<Sprite>> UnlockItemByDayData::GetListUnlockedItemSprites(int dayUnlock) const
{
    if (const auto* entry = FindBy(unlockedItemsPerDay, &UnlockedItemPerDay::dayToUnlock, dayUnlock))
        return entry->itemsSprite;
    Log::Error("Error UnlockItemByDayData");
    return {};
}

void UnlockItemByDayData::Describe(Fields& fields)
{
    fields("unlockedItemsPerDay", unlockedItemsPerDay);
}

} // namespace DataCore
