#pragma once

#include "core/data/tables/FoodTables.h"
#include "engine/scene/Component.h"

class BoneFollower;
class Button;
class CanvasGroup;
class Skeleton;
class Text;

namespace CoreUI {

class FoodOnShelf;
class LoopListFoodMoving;
class MoneyUIController;
class SwipeFoodGuide;
class TapGuide;

// The restaurant: two conveyors of dishes run past the streamer, who holds a tray for three of them.
// A full tray is bought for the sum of its prices (the very first one is free) and eaten live.
class DinningScreen : public Component {
public:
    Ref<MoneyUIController> moneyUiController;

    void Show();

    void AddFoodInTray(FoodOnShelf& food, const Action& action);
    // Lifts a dish off its cell into the drag layer.
    void AddFoodFreeInTray(FoodOnShelf& food, Vec2 pressWorldPos);
    bool CheckFoodFreeIsInTray(Vec2 foodPos) const;
    bool CheckTrayIsFullOfFoods() const;
    const std::vector<Ref<FoodOnShelf>>& FoodsInTray() const { return _listFoodsInTray; }
    int TotalMoneyToBuyFood() const;
    int Capacity() const { return static_cast<int>(_foodsPosInTrayTf.size()); }
    int CheapestPrice() const;

    void UpdateStatusBtnUndo();
    void UpdateStatusBtnBuy();
    void UpdateTotalMoneyToBuyFood();
    void UpdateNumberFoodsInCart();

    void ShowTutChooseFood();
    void ShowTutBuy();

    void OnCLickBtnBack();
    void OnClickBtnUndo();
    void OnClickBtnBuy();
    void OnClickBtnTray();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void RefreshAll();
    void TakeLastFoodBack();
    void BuyFood();

    Ref<Button> _btnBack;
    Ref<Button> _btnTray;
    Ref<Button> _btnUndo;
    Ref<Button> _btnBuy;
    Ref<Text> _moneyToBuyTxt;
    Ref<Node> _moneyInBtnBuy;
    Ref<Node> _freeInBtnBuy;
    Ref<Text> _numberFoodsInCartTxt;
    Ref<Node> _dragLayer;
    Ref<Skeleton> _characterSkeleton;
    Ref<BoneFollower> _tray;
    Ref<TapGuide> _tapGuide;
    Ref<SwipeFoodGuide> _swipeGuide;
    Ref<LoopListFoodMoving> _loopListCheapFoodMoving;
    Ref<LoopListFoodMoving> _loopListExpensiveFoodMoving;
    std::vector<Ref<Node>> _foodsPosInTrayTf;
    float _distanceToCheckIsInTray = 10;

    std::vector<DinningFoodInfos> _cheapFoodsInfos;
    std::vector<DinningFoodInfos> _expensiveFoodsInfos;
    std::vector<Ref<FoodOnShelf>> _listFoodsInTray;
    bool _isInTutChooseFood = false;
    bool _isInTutBuyFood = false;
    // A tray is paid for once, however often Buy is pressed.
    bool _isBought = false;
};

} // namespace CoreUI
