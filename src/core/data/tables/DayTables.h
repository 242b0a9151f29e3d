#pragma once

#include "core/data/tables/GameplayData.h"

namespace DataCore {

struct GamePlayEachDayInfos {
    int day = 0;
    // 1 makes `mainGp` the day's first dish too.
    int numberGpHaveDone = 0;
    GameplayName mainGp = GameplayName::Unknown;
    // The first dishes of the day's plays, in order.
    std::vector<GameplayName> extraGps;

    void Describe(Fields& fields);
};

// Which dishes each day brings, in rising day order, and what is cooked after the last planned day.
struct GamePlayEachDayData {
    GameplayName mainGps = GameplayName::Unknown;
    std::vector<GameplayName> randomGps;
    std::vector<GamePlayEachDayInfos> gamePlayEachDaysInfos;

    void Describe(Fields& fields);
};

// How many main plays finish a day.
struct UpgradeDayData {
    int day = 0;
    int playTimesMustCompleted = 0;

    void Describe(Fields& fields);
};

struct UnlockedItemPerDay {
    int dayToUnlock = 0;
    std::vector<Asset<Sprite>> itemsSprite;

    void Describe(Fields& fields);
};

// The days that have an unlock screen, in rising order. Their pictures are gathered from the minigames' tables.
struct UnlockItemByDayData {
    std::vector<UnlockedItemPerDay> unlockedItemsPerDay;

    void SetData();
    void SetData(const GameplayDataSO& gameplayDataSo);

    // Logs an error and gives an empty list for a day without an entry.
    std::vector<Asset<Sprite>> GetListUnlockedItemSprites(int dayUnlock) const;

    void Describe(Fields& fields);
};

} // namespace DataCore
