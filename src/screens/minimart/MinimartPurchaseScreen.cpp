/*
 * Runs the checkout from the first scan to the start of the stream. Show fills the counter,
 * OnFrame drags the selected product to the scanner, and each scan adds to the bill until _count
 * reaches _maxItem and the payment opens. The card then reports to PaymentComplete, the receipt
 * slides in, and the Signing routine waits for enough holding before SignComplete takes the money.
 * _lstItem and _lstAmount run in parallel, one entry per product, and have to be changed together.
 */
#include "screens/minimart/MinimartPurchaseScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Backwards.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Text.h"
#include "screens/minimart/MinimartPayment.h"
#include "screens/minimart/MinimartPurchaseItems.h"
#include "stream/overlay/MukbangScreen.h"
#include "ui/effects/MoveEffects.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"
#include "ui/widgets/MoneyUIController.h"

#include <algorithm>

namespace CoreUI {

namespace {

constexpr Vec2 LIGHT_TOP{0, 80};
constexpr Vec2 LIGHT_BOTTOM{0, -88};
constexpr float LIGHT_TIME = 0.75f;

constexpr float SHADOW_ALPHA = 0.8f;
constexpr float SHADOW_TIME = 0.35f;
constexpr float SLIDE_TIME = 0.5f;
constexpr float TICK_POP = 1.25f;
constexpr float TICK_POP_TIME = 0.12f;
constexpr float TICK_SETTLE_TIME = 0.2f;
constexpr float RECEIPT_AFTER = 0.5f;
constexpr float RECEIPT_Y = 92;

constexpr float SIGN_STEP = 0.1f;
constexpr int HINT_GOES_AT = 5;
constexpr float SIGN_FINISH = 0.2f;
constexpr float SIGN_REST = 0.3f;

constexpr float MONEY_COUNT = 1;
constexpr float SHADOW_GOES = 1;
constexpr float STREAM_AFTER = 0.25f;

constexpr const char* SIGNATURE = "Signature";

// A free function that looks the screen up when it runs, so it holds no pointer to a screen that
// may be gone by then.
void HideCheckout()
{
    if (Ui().minimartPurScr)
        Ui().minimartPurScr->SetNodeActive(false);
}

void StartStream()
{
    Spawner().ReleaseAllScreen();
    if (Ui().mukbangScr)
        Ui().mukbangScr->ShowWhenDoneTransition(MukbangInMode::MiniMart);
}

} // namespace

void MinimartPurchaseScreen::OnCreate()
{
    ConnectIfPresent(_backBtn, this, &MinimartPurchaseScreen::OnClickBackBtn);
}

// The flag is set while Signing has its sound started, so leaving at any other time stops nothing.
void MinimartPurchaseScreen::OnDisable()
{
    // A signature paused under the finger would otherwise keep its voice for good.
    if (std::exchange(_isSignatureSounding, false))
        Sounds().StopSound(SIGNATURE);
}

// Resets what an earlier visit left, then deals one product to each slot. The list must not be
// empty or longer than _items: payment opens when the scans equal its size, and a product without
// a slot can't be scanned.
void MinimartPurchaseScreen::Show(const std::vector<MinimartItemData>& items)
{
    _backBtn->SetInteractable(true);
    _shadow->SetNodeActive(false);
    _moneyUI->Show();
    _count = 0;
    _maxItem = static_cast<int>(items.size());
    _scanBtn->SetSprite(_grayScan);
    _selectedItem = {};
    _isDragging = false;
    HideScanLight();
    _lstItem.clear();
    _lstAmount.clear();
    _staffImg->SetSprite(_normalStaff);
    _staffImg->SetNodeActive(true);
    _scanLbl->SetText("Scan them");
    _scanLbl->GetNode().Parent()->SetActive(true);
    HideBill();
    _payment->SetActive(false);
    for (int i = 0; i < std::ssize(_items); ++i) {
        MinimartPuchaseItem& item = *_items[i];
        if (i >= std::ssize(items)) {
            item.SetNodeActive(false);
            continue;
        }
        item.Init(items[i], ITEM_ANGLES[i % ITEM_ANGLES.size()]);
        // Init leaves this flag alone. If it stayed set from an earlier visit, Select would ignore
        // presses on the item.
        item.isSelected = false;
        if (i == std::ssize(_items) - 1)
            item.EnableShaking();
        else
            item.DisableShaking();
    }
    SetNodeActive(true);
}

// The items' shared parent gives the space, so the result can be used directly as an item's
// anchored position.
Vec2 MinimartPurchaseScreen::GetRectPositionMouse() const
{
    return _items.front()->GetNode().Parent()->ToLocal(Pointer::WorldPosition());
}

Vec2 MinimartPurchaseScreen::ScannerPosition() const
{
    return _scanBtn->GetBox().AnchoredPosition();
}

// Called by the item itself. Any other selected item goes back to its place, so one at most is
// held.
void MinimartPurchaseScreen::OnSelectItem(MinimartPuchaseItem& item)
{
    _isDragging = false;
    for (const Ref<MinimartPuchaseItem>& each : _items) {
        if (each.Get() != &item) {
            each->Unselect();
            continue;
        }
        // Where the drag begins. OnFrame measures from here, so an item picked up close to the
        // scanner isn't scanned before the finger has moved.
        _lastPos = GetRectPositionMouse() + Vec2(0, DISTANCE_POSY);
        each->GetBox().SetAnchoredPosition(_lastPos);
        _selectedItem = each;
        ShowScanLight();
    }
    DisableShakingItem();
}

void MinimartPurchaseScreen::OnFrame()
{
    if (!Pointer::IsHeld()) {
        // The exchange empties _selectedItem, so this runs once per release. Unselect comes before
        // the wobble is handed out, because DisableShaking restores the tilt of unselected items
        // only.
        if (const Ref<MinimartPuchaseItem> item = std::exchange(_selectedItem, {})) {
            item->Unselect();
            HideScanLight();
            // Select brought the item to the front. Moving each item last in turn restores the
            // list's own draw order.
            for (const Ref<MinimartPuchaseItem>& each : _items)
                each->GetNode().MakeLastSibling();
            EnableShakingItem();
        }
        _isDragging = false;
    }
    if (!_selectedItem)
        return;
    Box& box = _selectedItem->GetBox();
    box.SetAnchoredPosition(GetRectPositionMouse() + Vec2(0, DISTANCE_POSY));
    if (!_isDragging) {
        // Once passed, this test is skipped for the rest of the drag, even if the item returns to
        // where it started.
        if (Distance(box.AnchoredPosition(), _lastPos) <= DRAG_START)
            return;
        _isDragging = true;
    }
    if (Distance(box.AnchoredPosition(), ScannerPosition()) > TRUE_DISTANCE)
        return;
    // Emptied before anything else, so the coming release finds no item to send back to the
    // counter.
    const Ref<MinimartPuchaseItem> scanned = std::exchange(_selectedItem, {});
    AddItemIntoBill(scanned->myData);
    scanned->Complete();
    // After Complete, so that the scanned item is no longer a candidate for the wobble.
    EnableShakingItem();
}

// Wobbles one item at most: the last in the list that is shown and not yet scanned, which is also
// the frontmost of those after a release.
void MinimartPurchaseScreen::EnableShakingItem()
{
    DisableShakingItem();
    for (auto& item : Backwards(_items)) {
        if (!item->isComplete && item->IsNodeActive()) {
            item->EnableShaking();
            return;
        }
    }
}

// Scanned items are passed over, as DisableShaking kills tweens and would cut short their way out.
void MinimartPurchaseScreen::DisableShakingItem()
{
    for (const Ref<MinimartPuchaseItem>& item : _items)
        if (!item->isComplete)
            item->DisableShaking();
}

void MinimartPurchaseScreen::ShowScanLight()
{
    _scanBtn->SetSprite(_redScan);
    _lightRect->SetActive(true);
    LightMoveDown();
    _triangle->SetEnabled(true);
}

// Also called from Show, when no light may be running. Killing the tween ends the loop, since each
// leg is started by the end of the other.
void MinimartPurchaseScreen::HideScanLight()
{
    _scanBtn->SetSprite(_grayScan);
    _lightRect->SetActive(false);
    _lightRect->KillTweens();
    _triangle->StopMoving();
    _triangle->SetEnabled(false);
}

// Starts from the top whatever the light was doing. A leg covers 168 units in 0.75 s, so a full
// sweep takes 1.5 s.
void MinimartPurchaseScreen::LightMoveDown()
{
    _lightRect->KillTweens();
    _lightRect->SetAnchoredPosition(LIGHT_TOP);
    _lightRect->TweenAnchoredPosition(LIGHT_BOTTOM, LIGHT_TIME, Ease::InOutSine)
        .OnComplete(this, &MinimartPurchaseScreen::LightMoveUp);
}

void MinimartPurchaseScreen::LightMoveUp()
{
    _lightRect->TweenAnchoredPosition(LIGHT_TOP, LIGHT_TIME, Ease::InOutSine)
        .OnComplete(this, &MinimartPurchaseScreen::LightMoveDown);
}

void MinimartPurchaseScreen::AddItemIntoBill(const MinimartItemData& data)
{
    // The selection is already empty at this point, so the release branch of OnFrame won't switch
    // the light off for this item.
    HideScanLight();
    // Matched on the raw name. Two variants that BillName prints alike still get a line each.
    const auto line = std::ranges::find(_lstItem, data.name, &MinimartItemData::name);
    if (line == _lstItem.end()) {
        _lstItem.push_back(data);
        _lstAmount.push_back(1);
    } else {
        ++_lstAmount[line - _lstItem.begin()];
    }
    ShowBill();
    // Counts units and not lines: two of one product and one of another make three scans and two
    // lines.
    if (++_count == _maxItem)
        ShowPayment();
}

// Two at 15 and one at 40 give 70.
int MinimartPurchaseScreen::BillTotal() const
{
    int total = 0;
    for (int i = 0; i < std::ssize(_lstItem); ++i)
        total += _lstItem[i].price * _lstAmount[i];
    return total;
}

void MinimartPurchaseScreen::ShowBill()
{
    _scanLbl->GetNode().Parent()->SetActive(false);
    _staffImg->SetNodeActive(false);
    // Rows beyond the products are hidden. A product beyond the rows isn't printed, but the total
    // includes it.
    for (int i = 0; i < std::ssize(_billItems); ++i) {
        if (i < std::ssize(_lstItem))
            _billItems[i]->Init(_lstItem[i], _lstAmount[i]);
        else
            _billItems[i]->SetNodeActive(false);
    }
    _totalTxt->SetNumber(BillTotal());
    _bill->SetActive(true);
}

void MinimartPurchaseScreen::HideBill()
{
    for (const Ref<MinimartBillItem>& line : _billItems)
        line->SetNodeActive(false);
    _bill->SetActive(false);
}

void MinimartPurchaseScreen::ShowSwipeArrow(bool isShow)
{
    _arrow->SetActive(isShow);
}

// The parts are put in their starting places before they are shown, so nothing flashes at its
// final position. The reader comes down from one screen height above and the card up from one
// below.
void MinimartPurchaseScreen::ShowPayment()
{
    _signAnim->SetActive(false);
    _shadow->SetColor(Color::Black(0));
    _shadow->SetNodeActive(true);
    _shadow->TweenAlpha(SHADOW_ALPHA, SHADOW_TIME, Ease::InOutSine);
    _tickImg->SetNodeActive(false);
    _receipt->SetActive(false);
    _arrow->SetActive(false);

    const Vec2 up{0, Ui().UI_Height};
    Box& card = _card->GetBox();
    _frontReader->SetAnchoredPosition(_frontReaderPos + up);
    _backReader->SetAnchoredPosition(_backReaderPos + up);
    card.SetAnchoredPosition(MinimartPaymentCard::CARD_POS - up);
    for (const Ref<Box>& part : {_frontReader, _backReader, Ref<Box>(&card)})
        part->SetActive(true);
    _frontReader->TweenAnchoredPosition(_frontReaderPos, SLIDE_TIME, Ease::InOutSine);
    _backReader->TweenAnchoredPosition(_backReaderPos, SLIDE_TIME, Ease::InOutSine);
    card.TweenAnchoredPosition(MinimartPaymentCard::CARD_POS, SLIDE_TIME, Ease::InOutSine).OnComplete(this, [this] {
        // A finger that caught the card on its way in already knows where to swipe.
        const Ref<MinimartPaymentCard> swiped = _card->GetNode().Get<MinimartPaymentCard>();
        _arrow->SetActive(!swiped || (!swiped->isSelected && !swiped->isComplete));
    });
    _tapGuide->SetActive(false);
    _paymentIcon->SetActive(true);
    _payment->SetActive(true);
}

// The receipt follows 0.5 s later, when the tick has finished its 0.32 s pop, and takes another
// 0.5 s to slide in.
void MinimartPurchaseScreen::PaymentComplete()
{
    Sounds().PlaySound("Collect_money");
    _paymentIcon->SetActive(false);
    Node& tick = _tickImg->GetNode();
    tick.SetScale(0);
    tick.SetActive(true);
    tick.TweenScale(TICK_POP, TICK_POP_TIME, Ease::InOutSine).OnComplete(this, [this] {
        _tickImg->GetNode().TweenScale(1, TICK_SETTLE_TIME, Ease::InOutSine);
    });
    After(RECEIPT_AFTER, {this, [this] {
                              _frontReader->SetActive(false);
                              _backReader->SetActive(false);
                              _card->SetNodeActive(false);
                              _receipt->SetAnchoredPosition({Ui().UI_Width, RECEIPT_Y});
                              _receipt->SetActive(true);
                              _signAnim->SetActive(true);
                              Skeleton& signature = *_signAnim->Get<Skeleton>();
                              signature.Restart();
                              signature.Play(0, "Sign", false);
                              // Frozen at its first frame: the animation is loaded and running,
                              // but moves only when Signing raises the speed.
                              SetSignSpeed(0);
                              _receipt->TweenAnchoredX(0, SLIDE_TIME, Ease::InOutSine).OnComplete(this, [this] {
                                  // Set once the receipt has arrived. MinimartSigning ignores
                                  // presses before that, so a finger already down has to press
                                  // again.
                                  _receipt->Get<MinimartSigning>()->isPlaying = true;
                                  Start(Signing());
                                  _tapGuide->SetActive(true);
                              });
                          }});
}

void MinimartPurchaseScreen::SetSignSpeed(float speed)
{
    _signAnim->Get<Skeleton>()->SetTimeScale(speed);
}

// Advances in steps of 0.1 s and counts those that begin with the finger held. Lifting it pauses
// the animation and the sound without losing progress, so the signature can be written in several
// goes.
Routine MinimartPurchaseScreen::Signing()
{
    MinimartSigning& signing = *_receipt->Get<MinimartSigning>();
    Sounds().PlaySound(SIGNATURE);
    _isSignatureSounding = true;
    for (int held = 0; held < SIGN_STEPS;) {
        if (signing.isHolding) {
            SetSignSpeed(1);
            ++held;
            Sounds().UnpauseSound(SIGNATURE);
        } else {
            SetSignSpeed(0);
            Sounds().PauseSound(SIGNATURE);
        }
        co_await Wait::Seconds(SIGN_STEP);
        // Five held steps, about half a second of signing, and the hint has done its work.
        if (held >= HINT_GOES_AT)
            _tapGuide->SetActive(false);
    }
    // From here the payment goes through, so the way back is closed before the last strokes play
    // out.
    _backBtn->SetInteractable(false);
    SetSignSpeed(1);
    co_await Wait::Seconds(SIGN_FINISH);
    Sounds().StopSound(SIGNATURE);
    _isSignatureSounding = false;
    co_await Wait::Seconds(SIGN_REST);
    SetSignSpeed(0);
    // Ends the holding as well: MinimartSigning drops isHolding on its next frame.
    signing.isPlaying = false;
    SignComplete();
}

// The wallet gets its new balance at once, while the counter takes a second to run down to it: 500
// with a bill of 70 is stored as 430 straight away. The balance isn't checked here, so the cart
// has to be affordable before the checkout opens.
void MinimartPurchaseScreen::SignComplete()
{
    _backBtn->SetInteractable(false);
    _tapGuide->SetActive(false);
    const int total = BillTotal();
    _shadow->TweenAlpha(0, SHADOW_TIME, Ease::InOutSine);
    _staffImg->SetSprite(_smileStaff);
    _staffImg->SetNodeActive(true);
    _scanLbl->SetText("Thank you");
    _scanLbl->GetNode().Parent()->SetActive(true);
    _bill->SetActive(false);

    const int money = Db().wallet.GetMoney();
    Db().wallet.SetMoney(money - total);
    _moneyUI->StartChangingMoney(MONEY_COUNT, money, money - total);
    _payment->SetActive(false);

    // One entry per unit, grouped by product in the order of first scan.
    std::vector<MinimartItemData> eaten;
    for (int i = 0; i < std::ssize(_lstItem); ++i)
        eaten.insert(eaten.end(), _lstAmount[i], _lstItem[i]);
    Start(ThankAndGoLive(std::move(eaten)));
}

// The list is taken by value because the routine outlives SignComplete: a reference to that
// method's local would dangle after the first wait. The shadow has long faded, in 0.35 s, when it
// is switched off after 1 s.
Routine MinimartPurchaseScreen::ThankAndGoLive(std::vector<MinimartItemData> eaten)
{
    co_await Wait::Seconds(SHADOW_GOES);
    _shadow->SetNodeActive(false);
    co_await Wait::Seconds(STREAM_AFTER);
    Ui().character.SpawnCharacterMukbangAnim(MukbangInMode::MiniMart);
    Ui().screens.SpawnMinimartMukbang(eaten);
    // Both callbacks are tied to Ui() and not to this screen, which is itself among what they put
    // away.
    Ui().screens.SpawnMukbangScreen(MukbangInMode::MiniMart, {&Ui(), &HideCheckout}, true, {&Ui(), &StartStream});
}

// Merely asks: the checkout stays open behind the popup, and its OK button does the leaving.
void MinimartPurchaseScreen::OnClickBackBtn()
{
    Sounds().PlaySound("UI");
    Ui().screens.SpawnQuitMinimartPopup();
}

void MinimartPurchaseScreen::Describe(Fields& fields)
{
    fields("backBtn", _backBtn)("moneyUI", _moneyUI)("scanBtn", _scanBtn)("redScan", _redScan)("grayScan", _grayScan);
    fields("items", _items)("lightRect", _lightRect)("scanLbl", _scanLbl)("totalTxt", _totalTxt);
    fields("staffImg", _staffImg)("normalStaff", _normalStaff)("smileStaff", _smileStaff)("bill", _bill);
    fields("billItems", _billItems)("triangle", _triangle)("payment", _payment)("card", _card);
    fields("frontReader", _frontReader)("backReader", _backReader)("arrow", _arrow)("shadow", _shadow);
    fields("tickImg", _tickImg)("receipt", _receipt)("signAnim", _signAnim)("paymentIcon", _paymentIcon);
    fields("tapGuide", _tapGuide)("frontReaderPos", _frontReaderPos)("backReaderPos", _backReaderPos);
}

} // namespace CoreUI
