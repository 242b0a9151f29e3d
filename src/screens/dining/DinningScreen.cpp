/*
 * Keeps the tray: dishes are added and taken back, buttons and guides follow its contents, and a
 * full tray is bought and taken to the stream. A pressed dish first comes through
 * AddFoodFreeInTray(), which only lifts it, and if chosen through AddFoodInTray(), which gives it
 * a place and runs its move. Both ways of changing _listFoodsInTray call RefreshAll(), so that
 * buttons, price and counter match it. OnClickBtnBuy() reaches BuyFood() directly for the free
 * tray and through the wallet otherwise.
 */
#include "screens/dining/DinningScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Text.h"
#include "screens/dining/FoodOnShelf.h"
#include "screens/dining/LoopListFoodMoving.h"
#include "stream/eating/EatingTable.h"
#include "stream/overlay/MukbangScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/SwipeFoodGuide.h"
#include "ui/guides/TapGuide.h"
#include "ui/spawner/UISpawner.h"
#include "ui/widgets/MoneyUIController.h"

#include <fmt/core.h>

namespace CoreUI {

namespace {

constexpr Vec2 BUY_HAND_OFFSET{150, -25};
constexpr const char* IDLE = "Dining/Idle";

// The button's node must have a CanvasGroup. Its tweens are stopped first, as a running one could
// overwrite the alpha set here.
void SetUsable(Button& button, bool usable)
{
    CanvasGroup& group = *button.GetNode().Get<CanvasGroup>();
    group.KillTweens();
    group.SetAlpha(usable ? 1 : 0.5f);
    group.SetTakesTouches(usable);
}

void HideDiningScreen()
{
    if (Ui().dinningScr)
        Ui().dinningScr->SetNodeActive(false);
}

// Home gets its own wall and table back from the restaurant's.
void LeaveForHome()
{
    HideDiningScreen();
    Ui().stage.ShowTableAndWallInDining(false);
}

} // namespace

void DinningScreen::OnCreate()
{
    ConnectIfPresent(_btnBack, this, &DinningScreen::OnCLickBtnBack);
    ConnectIfPresent(_btnTray, this, &DinningScreen::OnClickBtnTray);
    ConnectIfPresent(_btnUndo, this, &DinningScreen::OnClickBtnUndo);
    ConnectIfPresent(_btnBuy, this, &DinningScreen::OnClickBtnBuy);

    // Sorted once by price type for the two conveyors; a dish of any other type lands on neither.
    for (const DinningFoodInfos& infos : Db().dinningFoodData->dinningFoodsInfos) {
        if (infos.typePrice == TypePrice::Expensive)
            _expensiveFoodsInfos.push_back(infos);
        else if (infos.typePrice == TypePrice::Cheap)
            _cheapFoodsInfos.push_back(infos);
    }
}

void DinningScreen::Show()
{
    moneyUiController->Show();
    // Guides and flags are reset before RefreshAll(), which may start a tutorial at once. In the
    // other order its guide would be hidden again.
    _tapGuide->Hide(true);
    _swipeGuide->Hide();
    _isInTutChooseFood = _isInTutBuyFood = false;
    RefreshAll();

    _characterSkeleton->SetInitialSkin(fmt::format("Clothes/{}", Db().wardrobe.CurrentClothesId()));
    _characterSkeleton->Restart();
    _characterSkeleton->Play(0, IDLE, true);
    // The tray follows a bone, so it is placed once the skin and the idle animation are set.
    _tray->Follow();

    _loopListCheapFoodMoving->SpawnListFood(_cheapFoodsInfos);
    _loopListExpensiveFoodMoving->SpawnListFood(_expensiveFoodsInfos);
    SetNodeActive(true);
}

void DinningScreen::RefreshAll()
{
    UpdateStatusBtnUndo();
    UpdateStatusBtnBuy();
    UpdateTotalMoneyToBuyFood();
    UpdateNumberFoodsInCart();
}

bool DinningScreen::CheckTrayIsFullOfFoods() const
{
    return _listFoodsInTray.size() == _foodsPosInTrayTf.size();
}

// Adds a chosen dish and runs its move. On a full tray neither happens, so the caller checks for
// room before it changes the dish.
void DinningScreen::AddFoodInTray(FoodOnShelf& food, const Action& action)
{
    if (CheckTrayIsFullOfFoods())
        return;
    _listFoodsInTray.emplace_back(food);
    // The place is set before action() runs, because the dish's move reads it. The second dish
    // gets index 2 - 1 = 1.
    food.foodPosInTrayTf = _foodsPosInTrayTf[_listFoodsInTray.size() - 1];
    RefreshAll();
    action();
}

void DinningScreen::AddFoodFreeInTray(FoodOnShelf& food, Vec2 pressWorldPos)
{
    if (CheckTrayIsFullOfFoods())
        return;
    // The dish is not in the list yet, so it counts for neither price nor capacity. The drag layer
    // is its parent until it is released.
    food.foodPosInTrayTf = _dragLayer;
    food.Lift(pressWorldPos);
}

bool DinningScreen::CheckFoodFreeIsInTray(Vec2 foodPos) const
{
    // The distance is taken to the tray's first child, which therefore has to exist, and not to
    // the tray's own origin.
    const Vec2 target = _tray->GetNode().Child(0).WorldPosition();
    return Distance(foodPos, target) <= _distanceToCheckIsInTray;
}

int DinningScreen::TotalMoneyToBuyFood() const
{
    int sum = 0;
    for (const Ref<FoodOnShelf>& food : _listFoodsInTray)
        sum += food->FoodInfos()->priceMoney;
    return sum;
}

int DinningScreen::CheapestPrice() const
{
    // With no cheap dishes the result stays at the largest int, so a caller must not add to it.
    int cheapest = std::numeric_limits<int>::max();
    for (const DinningFoodInfos& infos : _cheapFoodsInfos)
        cheapest = std::min(cheapest, infos.priceMoney);
    return cheapest;
}

void DinningScreen::UpdateStatusBtnUndo()
{
    const bool hasFood = !_listFoodsInTray.empty();
    SetUsable(*_btnUndo, hasFood);
    if (hasFood && _isInTutChooseFood && _swipeGuide->IsActive()) {
        _isInTutChooseFood = false;
        _swipeGuide->Hide();
    }
    // An empty tray brings the guide up until a first dish has been chosen. FoodOnShelf records
    // that before it adds the dish, so an undo does not start the guide again.
    if (!hasFood && Db().milestones.CheckIsFirstTimeChooseFoodInDining())
        ShowTutChooseFood();
}

void DinningScreen::UpdateStatusBtnBuy()
{
    const bool isFull = CheckTrayIsFullOfFoods();
    SetUsable(*_btnBuy, isFull);
    if (isFull && Db().milestones.CheckIsFirstTimeShowTutBuyFoodInDining())
        ShowTutBuy();
    else if (!isFull && _isInTutBuyFood && _tapGuide->IsActive()) {
        // Taking a dish back ends the guide but does not mark the tutorial as done, so filling the
        // tray again can bring it back.
        _isInTutBuyFood = false;
        _tapGuide->Hide(true);
    }
}

void DinningScreen::UpdateTotalMoneyToBuyFood()
{
    // OnClickBtnBuy() asks the same milestone whether to charge, so the label and the charge
    // agree.
    const bool isFree = Db().milestones.CheckIsFirstTimeBuyFoodInDining();
    _freeInBtnBuy->SetActive(isFree);
    _moneyInBtnBuy->SetActive(!isFree);
    if (!isFree)
        _moneyToBuyTxt->SetNumber(TotalMoneyToBuyFood());
}

void DinningScreen::UpdateNumberFoodsInCart()
{
    _numberFoodsInCartTxt->SetText(fmt::format("{}/{}", _listFoodsInTray.size(), _foodsPosInTrayTf.size()));
}

void DinningScreen::ShowTutChooseFood()
{
    _isInTutChooseFood = true;
    _swipeGuide->Show(_loopListCheapFoodMoving->GetNode().WorldPosition(), _tray->GetNode().WorldPosition());
}

void DinningScreen::ShowTutBuy()
{
    _isInTutBuyFood = true;
    _tapGuide->ShowTapGuide(_btnBuy->GetBox(), BUY_HAND_OFFSET);
}

void DinningScreen::TakeLastFoodBack()
{
    if (_listFoodsInTray.empty())
        return;
    // The last dish goes first, which keeps the places filled from the front without gaps. With
    // prices 5, 7 and 9 the total falls from 21 to 12.
    const Ref<FoodOnShelf> food = _listFoodsInTray.back();
    food->MoveFromTrayToShelf();
    _listFoodsInTray.pop_back();
    RefreshAll();
}

void DinningScreen::OnClickBtnUndo()
{
    TakeLastFoodBack();
}

void DinningScreen::OnClickBtnTray()
{
    Sounds().PlaySound("UI");
    TakeLastFoodBack();
}

void DinningScreen::OnClickBtnBuy()
{
    // A second press or a tray with room left ends here, before the milestone or the wallet is
    // touched.
    if (_isBought || !CheckTrayIsFullOfFoods())
        return;
    const int sum = TotalMoneyToBuyFood();
    if (Db().milestones.CheckIsFirstTimeBuyFoodInDining()) {
        // The free tray is used up here, and the sum is not charged.
        Db().milestones.DoneFirstTimeBuyFoodInDining();
        BuyFood();
    } else {
        // BuyFood() is handed over as a callback, so the tray does not count as bought until the
        // wallet calls it.
        Db().wallet.UseMoney(sum, {}, {this, &DinningScreen::BuyFood});
    }
}

void DinningScreen::BuyFood()
{
    // From here on Buy and Back do nothing, as the way to the stream has begun.
    _isBought = true;
    _tapGuide->Hide(true);
    GamePlay::EatingTable& table = Eating();
    // Emptied first, so that the table gets the dishes of this tray alone.
    table.ClearDinningFoodInCart();
    for (const Ref<FoodOnShelf>& food : _listFoodsInTray)
        table.AddDinningFoodInCart(food->FoodInfos()->id);

    // Neither callback captures this screen, so they do not depend on it still being there. They
    // look screens up in Ui() when they run and skip a missing one.
    const auto onStay = [] {
        HideDiningScreen();
        Ui().character.SpawnCharacterMukbangAnim(MukbangInMode::Dining);
    };
    const auto onComplete = [] {
        Spawner().ReleaseAllScreen();
        if (Ui().mukbangScr)
            Ui().mukbangScr->ShowWhenDoneTransition(MukbangInMode::Dining);
    };
    Ui().screens.SpawnMukbangScreen(MukbangInMode::Dining, onStay, true, onComplete);
}

void DinningScreen::OnCLickBtnBack()
{
    if (_isBought)
        return;
    // Left on its Buy tutorial, the restaurant does not show it again, and the first tray stays free.
    if (_isInTutBuyFood)
        Db().milestones.DoneFirstTimeShowTutBuyFoodInDining();
    Ui().screens.SpawnHomeScreenWithTransition(false, &LeaveForHome);
}

void DinningScreen::Describe(Fields& fields)
{
    fields("moneyUiController", moneyUiController)("btnBack", _btnBack)("btnTray", _btnTray);
    fields("btnUndo", _btnUndo)("btnBuy", _btnBuy)("moneyToBuyTxt", _moneyToBuyTxt);
    fields("moneyInBtnBuy", _moneyInBtnBuy)("freeInBtnBuy", _freeInBtnBuy);
    fields("numberFoodsInCartTxt", _numberFoodsInCartTxt)("dragLayer", _dragLayer);
    fields("characterSkeleton", _characterSkeleton)("tray", _tray)("tapGuide", _tapGuide)("swipeGuide", _swipeGuide);
    fields("loopListCheapFoodMoving", _loopListCheapFoodMoving);
    fields("loopListExpensiveFoodMoving", _loopListExpensiveFoodMoving);
    fields("foodsPosInTrayTf", _foodsPosInTrayTf)("distanceToCheckIsInTray", _distanceToCheckIsInTray);
}

} // namespace CoreUI
