#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Button;
class Sprite;
class Image;
class ScrollView;
class Scrollbar;
class Text;

namespace GamePlay {
class SkeletonGraphicController;
}

namespace CoreUI {

class MinimartItem;
class MinimartShelves;
class MoneyUIController;

// The minimart: behind its entrance doors, a row of shelf units to scroll through, and a cart of five products that
// the money has to cover. The streamer reacts to each product put in; confirm takes the cart to the checkout.
class MinimartScreen : public Component {
public:
    static constexpr int MAX_AMOUNT = 5;
    static constexpr float CART_ICON_SIZE = 0.63f;
    static constexpr float CART_MOVE_POS_X = 40;
    static constexpr float NOTICE_TIME = 0.75f;

    void Show();
    void SetData();
    void MultiScreen();
    static float GetMulValue();
    int GetTotalCost() const;
    const std::vector<MinimartItemData>& Items() const { return _items; }
    // Counting what is on its way in: a product in its hop, and the claw's prize from the moment it drops.
    bool IsCartFull() const { return std::ssize(_items) + _onItsWay >= MAX_AMOUNT; }
    bool CanConfirm() const;
    const std::vector<Ref<MinimartShelves>>& Shelves() const { return _minimartShelves; }
    ScrollView& Scroll() const { return *_scroll; }

    // The cart.
    void AddItem(MinimartItem& item);
    // The claw keeps a place for its prize while it grabs, and puts the prize in that place.
    void HoldPlace();
    void AddHeldItem(MinimartItem& item);
    void RemoveItem();
    void RemoveItemImmediately();
    void UpdateCart();
    void ShowAddCartEffect(MinimartItem& item);
    void ShowRemoveCartEffect();
    void CartEffect();

    void ShowNotification(const std::string& value, float duration);
    void HideNotification();
    void PlayExpressionAnim();
    void WaitPlayIdle();
    void OnPlaySwipeSound();
    void MovingCartEff();
    void ActiveCover();
    void InactiveCover();
    void OnSkins();

    void OnClickBackBtn();
    void OnClickTapOpenBtn();
    void OnClickLeftBtn();
    void OnClickRightBtn();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    static constexpr float HOP_TIME = 0.2f;
    static constexpr Vec2 HOP{60, 120};

    void OnClickConfirm();
    void OnClickPhone();
    Ref<Image> FreeFlyingIcon() const;
    void Land(const Ref<Image>& icon, const MinimartItemData& data);
    void WriteCartTexts();
    Routine Notice(std::string value, float duration);
    Routine SwingCart();

    Ref<Button> _backBtn;
    Ref<Button> _cartBtn;
    Ref<Button> _confirmBtn;
    Ref<Button> _phoneBtn;
    Ref<MoneyUIController> _moneyUI;
    Ref<Text> _amountTxt;
    Ref<Text> _costTxt;
    Ref<ScrollView> _scroll;
    Ref<Node> _cartEffect;
    std::vector<Ref<Image>> _itemImgs;
    Ref<Node> _cover;
    Ref<Button> _leftArr;
    Ref<Button> _rightArr;
    Ref<Box> _backCart;
    Ref<Box> _frontCart;
    Ref<Box> _inCart;
    // Where the cart's layers stand above the bottom, as the template has them.
    float _cartPlaceY = 0;
    Ref<Scrollbar> _horBar;
    Asset<Sprite> _greyConfirm;
    Asset<Sprite> _greenConfirm;
    Ref<Box> _lDoor;
    Ref<Box> _rDoor;
    Ref<Box> _lBadge;
    Ref<Box> _rBadge;
    Ref<Button> _tapOpenBtn;
    std::vector<Ref<MinimartShelves>> _minimartShelves;
    Ref<GamePlay::SkeletonGraphicController> _character;
    Ref<Text> _notiTxt;

    std::vector<MinimartItemData> _items;
    // Places taken by products that have not landed yet, and what they cost.
    int _onItsWay = 0;
    int _onItsWayCost = 0;
    RoutineHandle _waitToPlayIdleCorou;
    std::vector<int> _lstExpreId;
    bool _isLeftEff = false;
    RoutineHandle _showNotiCorou;
    RoutineHandle _swingCart;
};

} // namespace CoreUI
