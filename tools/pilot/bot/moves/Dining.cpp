#include "core/data/DataBaseManager.h"
#include "pilot/bot/Bot.h"
#include "screens/dining/DinningScreen.h"
#include "screens/dining/FoodOnShelf.h"

using namespace CoreUI;

namespace {

// The dishes that can be tapped, and whose price still leaves enough for the tray's other places.
std::vector<TouchTarget> AffordableDishes(Bot& bot, const DinningScreen& screen, int places)
{
    const int budget = Db().milestones.CheckIsFirstTimeBuyFoodInDining()
                           ? std::numeric_limits<int>::max()
                           : (Db().wallet.GetMoney() - screen.TotalMoneyToBuyFood()) / std::max(places, 1);
    std::vector<TouchTarget> dishes = bot.GetPilot().Targets();
    std::erase_if(dishes, [budget](const TouchTarget& target) {
        const Ref<FoodOnShelf> dish = target.name == "btnChoose" ? target.node->GetInParents<FoodOnShelf>() : nullptr;
        return !dish || dish->IsInTray() || !dish->FoodInfos() || dish->FoodInfos()->priceMoney > budget;
    });
    return dishes;
}

// Fills the tray with what the money allows, by the seed, and buys it; short of money, it goes home.
void FillTheTray(Bot& bot, DinningScreen& screen)
{
    if (bot.IsLeaving()) {
        bot.TryTap("btnBack");
        return;
    }
    if (screen.CheckTrayIsFullOfFoods()) {
        bot.TryTap("btnBuy");
        return;
    }
    const int places = screen.Capacity() - static_cast<int>(screen.FoodsInTray().size());
    const std::vector<TouchTarget> dishes = AffordableDishes(bot, screen, places);
    if (!dishes.empty())
        bot.GetPilot().Tap(dishes[bot.Pick(static_cast<int>(dishes.size()))].screenPosition);
    else if (screen.FoodsInTray().empty() && !Db().milestones.CheckIsFirstTimeBuyFoodInDining() &&
             Db().wallet.GetMoney() < screen.CheapestPrice() * places)
        bot.TryTap("btnBack");
    else
        bot.TryTap("btnUndo");
}

const Move DINING(Move::Screen, FillTheTray);

} // namespace
