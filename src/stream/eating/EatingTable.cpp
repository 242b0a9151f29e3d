/*
 * Keeps the record of what lies on the table and what has been eaten, and ends the stream once the
 * two agree. The main table is tracked by node, the dining table by id, and the current mode
 * decides which record counts. Each newly recorded food calls EndStreamIfAllEaten, which starts a
 * delayed coroutine; that checks again, stops the streaming and then opens the win screen. Leaving
 * the win screen clears the table of the current mode.
 */
#include "stream/eating/EatingTable.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/content/Fields.h"
#include "stream/eating/DinningFood.h"
#include "stream/overlay/MukbangScreen.h"
#include "stream/results/WinScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"

#include <algorithm>

namespace GamePlay {

namespace {

// Seconds after the last food.
constexpr float STREAM_STOPS = 3;
constexpr float RESULT_COMES = 4.5f;
// After the main table's last food, the offer of the expensive one ends.
constexpr float OFFER_ENDS = 0.75f;

template <typename T>
bool Contains(const std::vector<T>& list, const T& value)
{
    return std::ranges::find(list, value) != list.end();
}

bool IsDining()
{
    return Ui().mukbangInMode == MukbangInMode::Dining;
}

void ShowResult()
{
    if (Ui().winScr)
        Ui().winScr->ShowWhenDoneTransition();
    Sounds().PlaySound("Result");
}

} // namespace

Ref<Node> EatingTable::GetCurrentFoodToShowTut() const
{
    // In a mode that is neither the main one nor dining, the result is empty.
    if (Ui().mukbangInMode == MukbangInMode::MainGamePlay) {
        for (const Ref<Node>& food : _listFoodOnTable)
            if (!Contains(_listFoodCompletelyEaten, food))
                return food;
    } else if (IsDining()) {
        // By the food rather than its id, which two on one tray may share.
        for (const Ref<GamePlayFood>& food : _listDinningFoodInTable)
            if (!food->IsFinished())
                return food->GetNode();
    }
    return {};
}

bool EatingTable::AddFoodOnTable(const Ref<Node>& foodObj)
{
    if (_hasStopped)
        return false;
    if (!Contains(_listFoodOnTable, foodObj))
        _listFoodOnTable.push_back(foodObj);
    return true;
}

void EatingTable::AddCompletelyEatenFoodIntoList(const Ref<Node>& foodObj)
{
    // A repeated report ends here, before the donation, so a food brings in money once.
    if (Contains(_listFoodCompletelyEaten, foodObj))
        return;
    if (Ui().mukbangScr)
        Ui().mukbangScr->ReceiveMainFoodDonation();
    // Recorded before the check below, or the last food would not count and the stream would go
    // on.
    _listFoodCompletelyEaten.push_back(foodObj);
    EndStreamIfAllEaten();
}

bool EatingTable::CheckHasEatenAllOfFoodInMainGp() const
{
    // An empty table counts as all eaten, because all_of is true for an empty range.
    return std::ranges::all_of(_listFoodOnTable,
                               [this](const Ref<Node>& food) { return Contains(_listFoodCompletelyEaten, food); });
}

void EatingTable::ClearFoodOnTable()
{
    for (const Ref<Node>& food : std::exchange(_listFoodOnTable, {}))
        if (food)
            food->Destroy();
    _listFoodCompletelyEaten.clear();
    if (const Ref<DinningFood> food = std::exchange(expensiveFood, {}))
        food->GetNode().Destroy();
}

void EatingTable::AddCompletelyEatenDiningFoodIntoList(int id)
{
    // Ids are added without a check for duplicates, since two dishes on the tray may share one.
    // The size comparison in CheckHasEatenAllOfDiningFood relies on this.
    _listCompletelyEatenFoodId.push_back(id);
    EndStreamIfAllEaten();
}

bool EatingTable::CheckHasEatenAllOfDiningFood() const
{
    // The ids alone are not enough. With a cart of 5, 5, 6, eating one 5 and the 6 covers every
    // id, but 2 records against 3 dishes keep the stream going.
    return _listCompletelyEatenFoodId.size() >= _listDinningFoodIdInCart.size() &&
           std::ranges::all_of(_listDinningFoodIdInCart,
                               [this](int id) { return Contains(_listCompletelyEatenFoodId, id); });
}

void EatingTable::ClearDinningFoodOnTable()
{
    for (const Ref<GamePlayFood>& food : std::exchange(_listDinningFoodInTable, {}))
        if (food)
            food->GetNode().Destroy();
    _listCompletelyEatenFoodId.clear();
}

int EatingTable::GetDonatedMoneyInDiningMukbang(int foodPrice)
{
    const int draw = Random::Int(0, 100);
    // A band includes its minimum and excludes its maximum, so neighbours that share a bound do
    // not overlap. With money 10 and multi 0.5, a price of 25 gives 10 + 12 = 22, as the cast cuts
    // off the fraction.
    for (const DonatedMoneyPercent& band : Db().donatedMoneyInDinMukData->donatedMoneyPercents)
        if (draw >= band.minPercent && draw < band.maxPercent)
            return band.money + static_cast<int>(band.multi * static_cast<float>(foodPrice));
    Log::Error("Miss data about Donated Money In Dining Mukbang");
    return 0;
}

void EatingTable::AddDonatedMoneyInDiningMukbang(int foodPrice)
{
    if (Ui().mukbangScr)
        Ui().rewards.AddMoneyEffect(GetDonatedMoneyInDiningMukbang(foodPrice), Db().GetNode(),
                                    Ui().mukbangScr->moneyUiController->moneyIcon);
}

bool EatingTable::HasEatenAll() const
{
    // Every mode but dining is judged by the main table's lists.
    return IsDining() ? CheckHasEatenAllOfDiningFood() : CheckHasEatenAllOfFoodInMainGp();
}

void EatingTable::EndStreamIfAllEaten()
{
    if (_hasStopped || !HasEatenAll())
        return;
    if (!IsDining())
        After(OFFER_ENDS, {this, [this] {
                               if (expensiveFood)
                                   expensiveFood->BlockBtnClaimByAds();
                           }});
    // There is only ever one ending, counted from the very last food.
    _ending.Stop();
    _ending = Start(EndStream());
}

Routine EatingTable::EndStream()
{
    co_await Wait::Seconds(STREAM_STOPS);
    // A food may have joined during the wait, since AddFoodOnTable accepts foods until _hasStopped
    // is set. This ending then lapses, and finishing the remaining food starts a new one.
    if (!HasEatenAll())
        co_return;
    _hasStopped = true;
    if (Ui().mukbangScr)
        Ui().mukbangScr->StopStreaming();

    // Both delays count from the last food, so only the difference, 4.5 - 3 = 1.5 seconds, is left
    // to wait.
    co_await Wait::Seconds(RESULT_COMES - STREAM_STOPS);
    Ui().screens.SpawnWinScreen({this, &EatingTable::LeaveStream}, ShowResult);
}

void EatingTable::LeaveStream()
{
    if (IsDining()) {
        ClearDinningFoodInCart();
        ClearDinningFoodOnTable();
    } else {
        ClearFoodOnTable();
    }
    if (Ui().mukbangScr)
        Ui().mukbangScr->SetNodeActive(false);
}

void EatingTable::Describe(Fields& fields)
{
    fields("foodPlacesPosOnMainGpTable", _foodPlacesPosOnMainGpTable);
    fields("foodPlacesPosOnDiningTable", _foodPlacesPosOnDiningTable);
}

} // namespace GamePlay
