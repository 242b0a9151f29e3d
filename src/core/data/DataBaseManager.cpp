/*
 * Loads the shared tables when created and settles the player's money on quitting. Some tables are
 * loaded here by path, while others are filled in through Describe. It also provides a tween that
 * counts a label between two numbers.
 */
#include "core/data/DataBaseManager.h"

#include "engine/content/Fields.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"

#include <cmath>

namespace DataCore {

float DataBaseManager::mul()
{
    return Canvas::FitFactor();
}

Tween DataBaseManager::UpdateTextTween(Text& label, int startValue, int endValue, float timeUpdate,
                                       Action actionOnCompleted)
{
    // The span is a double because the difference of two ints can overflow. Rounding picks the
    // nearest whole number: from 10 to 20, t = 0.26 gives 12.6 and shows 13. The label is held by
    // reference, so it must outlive the tween.
    const auto show = [&label, startValue, span = static_cast<double>(endValue) - startValue](float t) {
        label.SetNumber(static_cast<int>(std::lround(startValue + span * t)));
    };
    return Tween::Value(label, 0.0f, 1.0f, timeUpdate, Ease::InOutSine, show).OnComplete(std::move(actionOnCompleted));
}

void DataBaseManager::Describe(Fields& fields)
{
    fields("listViewersName", requests.listViewersName)("upgradeDaysData", progress.upgradeDaysData);
    fields("dinningFoodData", dinningFoodData);
}

void DataBaseManager::OnCreate()
{
    KSingleton::OnCreate();
    progress.gamePlayEachDayData = Content::Load<GamePlayEachDayData>("GameplayData/GamePlayEachDayData");
    useMaskData = Content::Load<UseMaskData>("GameplayData/UseMaskData");
    donatedMoneyInDinMukData = Content::Load<DonatedMoneyInDiningMukbagnData>("UIData/DontedMoneyInDiningMukbagnData");
    // Copied out of the asset, so SetData works on this manager's own table.
    progress.unlockItemByDayData = *Content::Load<UnlockItemByDayData>("UIData/UnlockItemByDayData");
    progress.unlockItemByDayData.SetData();
    wardrobe.dressUpData = Content::Load<DressUpData>("UIData/DressUpData");
}

void DataBaseManager::OnQuit()
{
    // Listeners run first, so what they pay into the wallet is there before the deduction.
    quitting.Emit();
    // The exchange zeroes the amount as it is taken, so a second call would not deduct it again.
    if (requests.minusDonatedMoney > 0)
        wallet.SetMoney(wallet.GetMoney() - std::exchange(requests.minusDonatedMoney, 0));
}

} // namespace DataCore
