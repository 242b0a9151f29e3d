#pragma once

#include "core/data/Channel.h"
#include "core/data/DayProgress.h"
#include "core/data/Furniture.h"
#include "core/data/Milestones.h"
#include "core/data/Settings.h"
#include "core/data/ViewerRequests.h"
#include "core/data/Wallet.h"
#include "core/data/Wardrobe.h"
#include "core/data/tables/FoodTables.h"
#include "core/foundation/Singletons.h"

class Text;

namespace DataCore {

// The player's saved state, topic by topic, and the tables that the whole game shares.
// Every write is stored at the end of its frame. Reach it through `Db()`.
class DataBaseManager : public KSingleton<DataBaseManager> {
public:
    Wallet wallet;
    DayProgress progress;
    ViewerRequests requests{progress};
    Channel channel;
    Wardrobe wardrobe;
    Furniture room;
    Milestones milestones;
    Settings settings;

    Asset<UseMaskData> useMaskData;
    Asset<DinningFoodData> dinningFoodData;
    Asset<DonatedMoneyInDiningMukbagnData> donatedMoneyInDinMukData;

    // The fit factor: how much taller than 9:16 the screen is. The interface calls it `ScaleUiValue`.
    static float mul();

    // The last moment to pay what the player is still owed.
    Signal<> quitting;

    // Counts a label from one whole number to another.
    static Tween UpdateTextTween(Text& label, int startValue, int endValue, float timeUpdate,
                                 Action actionOnCompleted = {});

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnQuit() override;
};

} // namespace DataCore

inline DataCore::DataBaseManager& Db()
{
    return *DataCore::DataBaseManager::Instance();
}
