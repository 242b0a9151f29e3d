#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

#include <array>

class Button;
class Image;
class Sprite;
class Text;

namespace CoreUI {

class AutoMovingAnchorPosEffect;
class MinimartBillItem;
class MinimartPaymentCard;
class MinimartPuchaseItem;
class MinimartSigning;
class MoneyUIController;

// The minimart's checkout: each product is dragged over the scanner onto the bill, the card is swiped through the
// reader, and a finger held on the receipt signs it. Only then is the bill paid, and the snacks go on stream.
class MinimartPurchaseScreen : public Component {
public:
    static constexpr float DISTANCE_POSY = 60;
    static constexpr float TRUE_DISTANCE = 120;
    static constexpr float DRAG_START = 3;
    // A second of holding, counted in steps of a tenth.
    static constexpr int SIGN_STEPS = 10;

    void Show(const std::vector<MinimartItemData>& items);
    void OnSelectItem(MinimartPuchaseItem& item);
    void AddItemIntoBill(const MinimartItemData& data);
    void ShowBill();
    void HideBill();
    void ShowScanLight();
    void HideScanLight();
    void LightMoveDown();
    void LightMoveUp();
    void EnableShakingItem();
    void DisableShakingItem();
    void ShowPayment();
    void PaymentComplete();
    void SignComplete();
    void OnClickBackBtn();
    void ShowSwipeArrow(bool isShow);
    Vec2 GetRectPositionMouse() const;

    // What the bill holds, line by line.
    const std::vector<MinimartItemData>& BillLines() const { return _lstItem; }
    const std::vector<int>& BillAmounts() const { return _lstAmount; }
    int BillTotal() const;
    const std::vector<Ref<MinimartPuchaseItem>>& CounterItems() const { return _items; }
    Vec2 ScannerPosition() const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static constexpr std::array<float, 5> ITEM_ANGLES{-10, 15, -15, -6.1f, 5};

    Routine Signing();
    Routine ThankAndGoLive(std::vector<MinimartItemData> eaten);
    void SetSignSpeed(float speed);

    Ref<Button> _backBtn;
    Ref<MoneyUIController> _moneyUI;
    Ref<Image> _scanBtn;
    Asset<Sprite> _redScan;
    Asset<Sprite> _grayScan;
    std::vector<Ref<MinimartPuchaseItem>> _items;
    Ref<Box> _lightRect;
    Ref<Text> _scanLbl;
    Ref<Text> _totalTxt;
    Ref<Image> _staffImg;
    Asset<Sprite> _normalStaff;
    Asset<Sprite> _smileStaff;
    Ref<Node> _bill;
    std::vector<Ref<MinimartBillItem>> _billItems;
    Ref<AutoMovingAnchorPosEffect> _triangle;
    Ref<Node> _payment;
    Ref<MinimartPaymentCard> _card;
    Ref<Box> _frontReader;
    Ref<Box> _backReader;
    Ref<Node> _arrow;
    Ref<Image> _shadow;
    Ref<Image> _tickImg;
    Ref<Box> _receipt;
    Ref<Node> _signAnim;
    Ref<Node> _paymentIcon;
    Ref<Node> _tapGuide;
    Vec2 _frontReaderPos{0, 269.5f};
    Vec2 _backReaderPos{6.7f, -195.1f};

    Ref<MinimartPuchaseItem> _selectedItem;
    bool _isDragging = false;
    Vec2 _lastPos{0};
    std::vector<MinimartItemData> _lstItem;
    std::vector<int> _lstAmount;
    int _count = 0;
    int _maxItem = 0;
    // The signature's voice, until it has been stopped.
    bool _isSignatureSounding = false;
};

} // namespace CoreUI
