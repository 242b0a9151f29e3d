/*
 * Runs the shopping screen: Show fits the shelves and doors to the screen and empties the cart,
 * and a tap then slides the doors open. A picked item passes the checks for room and money in
 * AddItem, hops in ShowAddCartEffect and enters _items in Land; its slot picture appears once the
 * icon arrives. Icons in flight come from a pool, the inactive children of _cartEffect, while
 * _onItsWay and _onItsWayCost stand for items not yet in _items. Removal takes the newest item
 * first. OnCreate must have run before Show, because it reads the cart's resting height that the
 * layout uses.
 */
#include "screens/minimart/MinimartScreen.h"

#include "core/character/SkeletonGraphicController.h"
#include "core/data/DataBaseManager.h"
#include "core/foundation/Extensions.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LineLayout.h"
#include "screens/minimart/MinimartItem.h"
#include "screens/minimart/MinimartShelves.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace CoreUI {

namespace {

// What the top bar and the counter with the cart keep of the screen's height: the shelves' margins in the template.
constexpr float TOP_BAR_HEIGHT = 140;
constexpr float COUNTER_HEIGHT = 535;
constexpr float KEPT_FOR_BARS = TOP_BAR_HEIGHT + COUNTER_HEIGHT;
constexpr float MAX_MUL = 1.2f;
// A taller screen lifts the shelves off the counter by a little more than half the height they could not use.
constexpr float INSET_FACTOR = 0.5f * 1.3f;

constexpr float TAP_FADE = 0.25f;
constexpr float DOOR_SLIDE = 0.35f;

// Land waits for the move alone before it hides the icon and shows the slot. The scaling and the
// turn must therefore take no longer than FLY_TIME, or the icon vanishes before they are done.
constexpr float FLY_SCALE_TIME = 0.3f;
constexpr float FLY_TURN_TIME = 0.25f;
constexpr float FLY_TIME = 0.3f;
// Delay and fade add up to 0.25 s, the same as GONE_RISE_TIME, so the icon is fully transparent
// just as the rise ends and switches it off.
constexpr float GONE_DELAY = 0.1f;
constexpr float GONE_FADE = 0.15f;
constexpr float GONE_RISE = 200;
constexpr float GONE_RISE_TIME = 0.25f;

constexpr float SQUASH_1 = 0.07f;
constexpr float SQUASH_2 = 0.08f;
constexpr float SQUASH_3 = 0.1f;

constexpr float NOTICE_GROW = 0.35f;
constexpr float NOTICE_FADE = 0.25f;

constexpr float ARROW_EDGE = 0.02f;
constexpr float SPENT_ARROW_ALPHA = 0.45f;
constexpr float ARROW_STOP = 0.01f;
constexpr float ARROW_STEP = 0.12f;
constexpr float ARROW_TIME = 0.5f;

constexpr float SWING_IN = 0.1f;
constexpr float SWING_BACK = 1.5f;
constexpr float SWING_SETTLE = 0.075f;

constexpr float IDLE_AFTER = 1.5f;
constexpr std::string_view IDLE = "Minimart/Idle";

// An arrow that can take the shelves no further fades, so that it does not look like one that will.
void ShowArrow(Button& arrow, bool usable)
{
    arrow.SetInteractable(usable);
    const float alpha = usable ? 1 : SPENT_ARROW_ALPHA;
    arrow.GetNode().Get<Image>()->SetAlpha(alpha);
    if (const Ref<Node> icon = arrow.GetNode().Find("icon"))
        icon->Get<Image>()->SetAlpha(alpha);
}

} // namespace

void MinimartScreen::OnCreate()
{
    ConnectIfPresent(_backBtn, this, &MinimartScreen::OnClickBackBtn);
    ConnectIfPresent(_cartBtn, this, &MinimartScreen::RemoveItem);
    ConnectIfPresent(_confirmBtn, this, &MinimartScreen::OnClickConfirm);
    ConnectIfPresent(_tapOpenBtn, this, &MinimartScreen::OnClickTapOpenBtn);
    ConnectIfPresent(_phoneBtn, this, &MinimartScreen::OnClickPhone);
    ConnectIfPresent(_leftArr, this, &MinimartScreen::OnClickLeftBtn);
    ConnectIfPresent(_rightArr, this, &MinimartScreen::OnClickRightBtn);
    // Read here, before MultiScreen first writes the layers' positions. All three cart layers are
    // later placed at this one height, taken from the back layer.
    if (_backCart)
        _cartPlaceY = _backCart->AnchoredPosition().y;
    // The cart swings as the shelves start to slide.
    if (_scroll)
        _scroll->dragBegan.Connect(this, &MinimartScreen::OnPlaySwipeSound);
}

void MinimartScreen::Show()
{
    _leftArr->SetNodeActive(true);
    _rightArr->SetNodeActive(true);
    SetData();
    InactiveCover();
    MultiScreen();
    // The cart and the in-air counts are emptied before UpdateCart, which then hides every slot,
    // writes a zero total and locks the confirm button.
    _items.clear();
    _onItsWay = _onItsWayCost = 0;
    _moneyUI->Show();
    UpdateCart();
    HideNotification();
    _tapOpenBtn->SetInteractable(true);
    _scroll->SetNormalizedX(0);
    Sounds().PlayBGM_MINIMART();
    OnSkins();
    _character->PlayAnimationLooped(IDLE, 0);
}

// Pairs shelf widgets with shelf data by index. Widgets beyond the data are switched off, data
// beyond the widgets is not shown, and if the asset is not found the shelves stay as they are.
void MinimartScreen::SetData()
{
    const Asset<MinimartData> data = Content::Find<MinimartData>("Minimart/MinimartData");
    if (!data)
        return;
    const float mul = GetMulValue();
    for (int i = 0; i < std::ssize(_minimartShelves); ++i) {
        if (i < std::ssize(data->shelves))
            _minimartShelves[i]->SetData({i, data->shelves[i], mul});
        else
            _minimartShelves[i]->SetNodeActive(false);
    }
}

// Compares the height left for the shelves with the height the template leaves them. A screen as
// tall as true_hei gives 1, a shorter one gives less, and a taller one grows only up to MAX_MUL.
// Both heights lose KEPT_FOR_BARS first, because the bars do not scale along.
float MinimartScreen::GetMulValue()
{
    return std::min((Ui().UI_Height - KEPT_FOR_BARS) / (UIManager::true_hei - KEPT_FOR_BARS), MAX_MUL);
}

void MinimartScreen::MultiScreen()
{
    const float mul = GetMulValue();
    // Until the cap in GetMulValue applies, the scaled shelves use up this height and the padding
    // below comes to about 0. Past the cap, the unused rest times 0.65 becomes padding with its
    // fraction cut off: 101 units left over give 65.65, so 65.
    const float height = Ui().UI_Height - KEPT_FOR_BARS;
    if (const Ref<RowLayout> row = _scroll->content->Get<RowLayout>())
        row->padding.bottom =
            static_cast<float>(static_cast<int>((height - mul * (UIManager::true_hei - KEPT_FOR_BARS)) * INSET_FACTOR));
    _phoneBtn->GetNode().SetScale(mul);
    _confirmBtn->GetNode().Parent()->SetScale(mul);
    // The cart comes back to where the template puts it, whatever swing it was left in.
    for (const Ref<Box>& layer : {_backCart, _inCart, _frontCart}) {
        layer->SetScale(mul);
        layer->SetAnchoredPosition({0, _cartPlaceY});
    }
    // The doors keep their drawn width and reach from the top of the screen to its bottom.
    _lDoor->SetSize({_lDoor->Size().x, Ui().UI_Height});
    _rDoor->SetSize({_rDoor->Size().x, Ui().UI_Height});
    _lDoor->SetAnchoredPosition({-Ui().UI_Width / 2, 0});
    _rDoor->SetAnchoredPosition({Ui().UI_Width / 2, 0});
    // A door's glass is half a 9:16 screen wide; on wider screens it is drawn wider, so that the two still meet.
    const float wider = std::max(1.0f, Ui().UI_Width / UIManager::true_wid);
    // copysign keeps the sign of a door's horizontal scale, so a mirrored door stays mirrored. On
    // a screen 1.25 times as wide as true_wid the doors get 1.25 and the badges 0.8, which
    // multiply back to 1.
    for (const Ref<Box>& door : {_lDoor, _rDoor})
        door->SetScale({std::copysign(wider, door->Scale().x), door->Scale().y});
    // The badges on the sign take that widening back, so that they stay round.
    for (const Ref<Box>& badge : {_lBadge, _rBadge})
        badge->SetScale({1 / wider, 1});
    // OnClickTapOpenBtn leaves the doors and the button inactive and the button's image
    // transparent, so each must be brought back here for the next visit.
    _lDoor->SetActive(true);
    _rDoor->SetActive(true);
    _tapOpenBtn->GetNode().Get<Image>()->SetColor(Color::White());
    _tapOpenBtn->SetNodeActive(true);
}

// Counts landed items only. AddItem adds _onItsWayCost itself to include those still hopping.
int MinimartScreen::GetTotalCost() const
{
    int total = 0;
    for (const MinimartItemData& item : _items)
        total += item.price;
    return total;
}

bool MinimartScreen::CanConfirm() const
{
    return _confirmBtn->IsInteractable();
}

void MinimartScreen::OnClickTapOpenBtn()
{
    // Locked at once, so that a second tap during the fade cannot start the doors and their sound
    // again. Show unlocks it.
    _tapOpenBtn->SetInteractable(false);
    const Ref<Image> image = _tapOpenBtn->GetNode().Get<Image>();
    image->TweenAlpha(0, TAP_FADE, Ease::InOutSine).OnComplete(this, [this] { _tapOpenBtn->SetNodeActive(false); });
    // Slid aside, and then out of the way of the fingers.
    for (const auto& [door, x] : {std::pair{_lDoor, -Ui().UI_Width}, {_rDoor, Ui().UI_Width}})
        door->TweenAnchoredX(x, DOOR_SLIDE, Ease::InOutSine).OnComplete(this, [door = door] {
            door->SetActive(false);
        });
    Sounds().PlaySound("Open_door");
}

void MinimartScreen::OnClickConfirm()
{
    Sounds().PlaySound("UI");
    Ui().screens.SpawnMinimartPurchaseScreen(_items);
    // The cover stays up behind the checkout until something calls InactiveCover, as Show does.
    ActiveCover();
}

void MinimartScreen::OnClickPhone()
{
    Sounds().PlaySound("UI");
    PlayExpressionAnim();
}

void MinimartScreen::OnClickBackBtn()
{
    Sounds().PlaySound("UI");
    Ui().screens.SpawnQuitMinimartPopup();
}

void MinimartScreen::AddItem(MinimartItem& item)
{
    if (IsCartFull()) {
        ShowNotification("Cart is full", NOTICE_TIME);
        return;
    }
    // The whole cart must be affordable, not just this item. With 500 in the wallet, 300 in the
    // cart and 100 in the air, an item at 100 still passes, since 500 is not less than 500; one at
    // 101 brings the popup.
    if (Db().wallet.GetMoney() < GetTotalCost() + _onItsWayCost + item.myData.price) {
        Ui().screens.SpawnNoMoneyPopup();
        return;
    }
    if (item.Icons().empty())
        return;
    ShowAddCartEffect(item);
    Sounds().PlaySound("Pick");
}

// Reserves a place for an item that will come later through AddHeldItem. Only the count goes up;
// its price is not reserved, so money is checked when it arrives.
void MinimartScreen::HoldPlace()
{
    ++_onItsWay;
}

void MinimartScreen::AddHeldItem(MinimartItem& item)
{
    // The reservation is given back before AddItem, because ShowAddCartEffect counts the item
    // again for its hop. Keeping it would count one item twice.
    _onItsWay = std::max(_onItsWay - 1, 0);
    AddItem(item);
}

// An icon's active flag is its only mark of being in use. A flight must switch its icon on when it
// takes it and off when it ends, or the pool runs dry.
Ref<Image> MinimartScreen::FreeFlyingIcon() const
{
    for (const Ref<Node>& child : _cartEffect->Children())
        if (!child->IsActive())
            return child->Get<Image>();
    return {};
}

void MinimartScreen::ShowAddCartEffect(MinimartItem& item)
{
    // Copied, because the hop's callback needs it after this call has returned and the item has
    // moved on to its next icon.
    const MinimartItemData data = item.myData;
    const Ref<Image> icon = FreeFlyingIcon();
    if (!icon) {
        // Too many in the air: it goes in without its flight, and nothing is left blocking the screen.
        item.NextIconEffect();
        Land({}, data);
        return;
    }
    ActiveCover();
    const Image& front = *item.Icons().front();
    Box& box = icon->GetBox();
    // Parenting to the front icon with Keep::Local and resetting the transform lays the flying
    // icon exactly over it. The second SetParent, with Keep::World, then moves it to _cartEffect
    // without a visible jump. The sprite and size must be read before NextIconEffect.
    icon->GetNode().SetParent(&front.GetNode(), Keep::Local);
    box.SetPivot({0.5f, 0.5f});
    box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box.SetSize(front.GetBox().Size());
    box.SetScale(1);
    box.SetRotation(0);
    box.SetAnchoredPosition(Vec2(0));
    icon->SetSprite(front.GetSprite());
    icon->SetColor(Color::White());
    box.SetActive(true);
    box.SetParent(_cartEffect, Keep::World);
    item.NextIconEffect();

    // In the air it already takes its place, so that nothing else can fill it meanwhile.
    ++_onItsWay;
    _onItsWayCost += data.price;
    // The side flips with each flight, so successive icons hop left and right in turn.
    const Vec2 hop = _isLeftEff ? Vec2(-HOP.x, HOP.y) : HOP;
    _isLeftEff = !_isLeftEff;
    box.TweenAnchoredPosition(box.AnchoredPosition() + hop, HOP_TIME, Ease::InOutSine)
        .OnComplete(this, [this, icon, data] {
            // The item gives up its in-air place just before Land pushes it into _items, so it is
            // not counted in both. The clamps hold at 0 if Show has already reset the counts.
            _onItsWay = std::max(_onItsWay - 1, 0);
            _onItsWayCost = std::max(_onItsWayCost - data.price, 0);
            InactiveCover();
            Land(icon, data);
        });
}

void MinimartScreen::Land(const Ref<Image>& icon, const MinimartItemData& data)
{
    PlayExpressionAnim();
    // Pushed before the flight to the slot, so count, total and confirm button are right at once
    // and the slot index is simply the last one: the third item goes to slot 2. Without an icon or
    // a slot for it, the cart is redrawn immediately.
    _items.push_back(data);
    WriteCartTexts();
    const int slot = static_cast<int>(_items.size()) - 1;
    if (!icon || slot >= std::ssize(_itemImgs)) {
        if (icon)
            icon->SetNodeActive(false);
        UpdateCart();
        CartEffect();
        return;
    }
    Node& target = _itemImgs[slot]->GetNode();
    Box& box = icon->GetBox();
    box.TweenScale(1, FLY_SCALE_TIME, Ease::InOutSine);
    box.TweenRotation(target.Rotation(), FLY_TURN_TIME, Ease::InOutSine);
    box.TweenWorldPosition(target.WorldPosition(), FLY_TIME, Ease::InQuad).OnComplete(this, [this, icon] {
        icon->SetNodeActive(false);
        UpdateCart();
        CartEffect();
    });
}

// Kept apart from UpdateCart so that the numbers can change while the slot pictures wait for an
// icon to land or leave.
void MinimartScreen::WriteCartTexts()
{
    _amountTxt->SetText(fmt::format("{}/{}", _items.size(), MAX_AMOUNT));
    _costTxt->SetNumber(GetTotalCost());
    // Whatever is still in the air, the checkout opens only for a full cart.
    const bool isFull = std::ssize(_items) >= MAX_AMOUNT;
    _confirmBtn->SetInteractable(isFull);
    _confirmBtn->GetNode().Get<Image>()->SetSprite(isFull ? _greenConfirm : _greyConfirm);
}

// Slot i shows item i: with two items, slots 0 and 1 are on and the rest off. If a sprite cannot
// be loaded the slot is still shown, with the sprite and size it had.
void MinimartScreen::UpdateCart()
{
    WriteCartTexts();
    for (int i = 0; i < std::ssize(_itemImgs); ++i) {
        Image& slot = *_itemImgs[i];
        if (i >= std::ssize(_items)) {
            slot.SetNodeActive(false);
            continue;
        }
        if (const Asset<Sprite> sprite = Stage::LoadSpriteFromMinimartTable(_items[i].name)) {
            slot.SetSprite(sprite);
            slot.GetBox().SetSize(sprite->Size() * CART_ICON_SIZE);
        }
        slot.SetColor(Color::White());
        slot.SetNodeActive(true);
    }
}

// Squashes the cart in three steps, 0.25 s in all, driven by the front layer's callbacks. Each
// scale is a multiple of the screen's own: at 1.2 the first step is 1.14 wide and 1.32 high, and
// the last returns to 1.2. Running tweens are killed first, so that an older squash cannot pull
// against the new one.
void MinimartScreen::CartEffect()
{
    const float s = GetMulValue();
    for (const Ref<Box>& layer : {_backCart, _frontCart})
        layer->KillTweens();
    _backCart->TweenScale({0.95f * s, 1.1f * s}, SQUASH_1, Ease::InOutSine);
    _frontCart->TweenScale({0.95f * s, 1.1f * s}, SQUASH_1, Ease::InOutSine).OnComplete(this, [this, s] {
        _backCart->TweenScale({1.1f * s, 0.95f * s}, SQUASH_2, Ease::InOutSine);
        _frontCart->TweenScale({1.1f * s, 0.95f * s}, SQUASH_2, Ease::InOutSine).OnComplete(this, [this, s] {
            _backCart->TweenScale(s, SQUASH_3, Ease::OutSine);
            _frontCart->TweenScale(s, SQUASH_3, Ease::OutSine);
        });
    });
}

void MinimartScreen::RemoveItem()
{
    if (_items.empty()) {
        ShowNotification("Cart is empty", NOTICE_TIME);
        CartEffect();
        return;
    }
    Sounds().PlaySound("Pick");
    // A prize from the claw was paid for with an ad, so it is not given up without asking.
    if (_items.back().price <= 0) {
        Ui().screens.SpawnRemoveAdsItemPopup();
        return;
    }
    // UpdateCart must not run between this and ShowRemoveCartEffect, which finds the removed item
    // by the last slot still visible. Redrawing earlier would hide that slot and send off the
    // picture of the item before it.
    _items.pop_back();
    WriteCartTexts();
    ShowRemoveCartEffect();
    CartEffect();
}

// Has no price check, so unlike RemoveItem it also takes out an item that costs nothing. On an
// empty cart only the squash plays.
void MinimartScreen::RemoveItemImmediately()
{
    if (!_items.empty()) {
        _items.pop_back();
        WriteCartTexts();
        ShowRemoveCartEffect();
    }
    CartEffect();
}

void MinimartScreen::ShowRemoveCartEffect()
{
    Ref<Image> source;
    for (auto slot = _itemImgs.rbegin(); slot != _itemImgs.rend() && !source; ++slot)
        if ((*slot)->IsNodeActive())
            source = *slot;
    const Ref<Image> icon = FreeFlyingIcon();
    if (!source || !icon) {
        // The cart shows what it holds, flight or no flight.
        UpdateCart();
        return;
    }
    Box& box = icon->GetBox();
    icon->GetNode().SetParent(&source->GetNode(), Keep::Local);
    box.SetPivot({0.5f, 0.5f});
    box.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    box.SetSize(source->GetBox().Size());
    box.SetScale(1);
    box.SetRotation(0);
    box.SetAnchoredPosition(Vec2(0));
    icon->SetSprite(source->GetSprite());
    // Also undoes the fade of an earlier removal, which leaves a pooled icon at alpha 0.
    icon->SetColor(Color::White());
    box.SetActive(true);
    box.SetParent(_cartEffect, Keep::World);
    source->SetNodeActive(false);
    UpdateCart();
    icon->TweenAlpha(0, GONE_FADE, Ease::InOutSine).Delay(GONE_DELAY);
    box.TweenAnchoredY(box.AnchoredPosition().y + GONE_RISE, GONE_RISE_TIME, Ease::InOutSine).OnComplete(this, [icon] {
        icon->SetNodeActive(false);
    });
}

void MinimartScreen::ShowNotification(const std::string& value, float duration)
{
    _showNotiCorou.Stop();
    _showNotiCorou = Start(Notice(value, duration));
}

// Takes the text by value, because the routine goes on after the caller's string is gone. The wait
// includes the growing time, so a duration of 1 means 0.35 s growing, 1 s at full size and 0.25 s
// fading.
Routine MinimartScreen::Notice(std::string value, float duration)
{
    Node& panel = *_notiTxt->GetNode().Parent();
    const Ref<CanvasGroup> group = panel.Get<CanvasGroup>();
    // Stopping the previous routine does not by itself settle what its tweens were doing, so they
    // are killed and alpha and scale set anew before the panel shows.
    panel.KillTweens();
    group->KillTweens();
    group->SetAlpha(1);
    panel.SetScale(0);
    _notiTxt->SetText(std::move(value));
    panel.SetActive(true);
    panel.TweenScale(1, NOTICE_GROW, Ease::InOutSine);
    co_await Wait::Seconds(duration + NOTICE_GROW);
    co_await group->TweenAlpha(0, NOTICE_FADE, Ease::InOutSine);
    panel.SetActive(false);
}

void MinimartScreen::HideNotification()
{
    _showNotiCorou.Stop();
    _notiTxt->GetNode().Parent()->SetActive(false);
}

// Draws from a shuffled list that is refilled when empty, so each run of three calls from a refill
// plays all three expressions once. The same one can still come twice in a row across a refill.
void MinimartScreen::PlayExpressionAnim()
{
    if (_lstExpreId.empty()) {
        _lstExpreId = {1, 2, 3};
        Extensions::Shuffle(_lstExpreId);
    }
    const int n = _lstExpreId.front();
    _lstExpreId.erase(_lstExpreId.begin());
    _character->PlayAnimationNoLoop(fmt::format("Minimart/Expression_0{}", n), 0);
    WaitPlayIdle();
}

void MinimartScreen::WaitPlayIdle()
{
    // The older timer is stopped first; otherwise it would cut a newer expression short by going
    // to idle too early.
    _waitToPlayIdleCorou.Stop();
    _waitToPlayIdleCorou = After(IDLE_AFTER, {this, [this] { _character->PlayAnimationLooped(IDLE, 0); }});
}

void MinimartScreen::OnPlaySwipeSound()
{
    Sounds().PlaySound("Pick");
    MovingCartEff();
}

void MinimartScreen::MovingCartEff()
{
    _swingCart.Stop();
    _swingCart = Start(SwingCart());
}

Routine MinimartScreen::SwingCart()
{
    // Position and velocity are read only after two frame ends, not at the moment the drag begins.
    co_await Wait::FrameEnd();
    co_await Wait::FrameEnd();
    const float x = _scroll->NormalizedPosition().x;
    for (const Ref<Box>& layer : {_backCart, _inCart, _frontCart}) {
        layer->KillTweens();
        // Pulled past either end, the shelves have nowhere to go, so the cart just settles in the
        // middle. Otherwise it leans the way the scroll moves, waits 0.1 s and drifts back over
        // 1.5 s.
        if (x < 0 || x > 1) {
            layer->TweenAnchoredX(0, SWING_SETTLE, Ease::InOutSine);
            continue;
        }
        const float side = _scroll->Velocity().x < 0 ? -CART_MOVE_POS_X : CART_MOVE_POS_X;
        layer->TweenAnchoredX(side, SWING_IN, Ease::InSine).OnComplete(this, [layer] {
            layer->TweenAnchoredX(0, SWING_BACK, Ease::OutSine).Delay(SWING_IN);
        });
    }
}

// A plain switch, not a count: one InactiveCover lifts it however often it was put up.
void MinimartScreen::ActiveCover()
{
    _cover->SetActive(true);
}

void MinimartScreen::InactiveCover()
{
    _cover->SetActive(false);
}

void MinimartScreen::OnSkins()
{
    _character->TurnOnSkin({fmt::format("Clothes/{}", Db().wardrobe.CurrentClothesId())});
}

// Reads the scrollbar at each step, so the arrows follow drags and arrow taps alike. The left one
// fades at 0.02 or below, the right one at 0.98 or above.
void MinimartScreen::OnPhysicsStep()
{
    const float value = _horBar->Value();
    ShowArrow(*_leftArr, value > ARROW_EDGE);
    ShowArrow(*_rightArr, value < 1 - ARROW_EDGE);
}

void MinimartScreen::OnClickLeftBtn()
{
    const Vec2 position = _scroll->NormalizedPosition();
    if (position.x < ARROW_STOP)
        return;
    Sounds().PlaySound("UI");
    _scroll->KillTweens();
    // Leftover scrolling speed would work against the tween. The target is clamped, so a step of
    // 0.12 from 0.05 ends at 0, not at -0.07.
    _scroll->StopMovement();
    _scroll->TweenNormalizedX(std::max(position.x - ARROW_STEP, 0.0f), ARROW_TIME, Ease::InOutSine);
}

void MinimartScreen::OnClickRightBtn()
{
    const Vec2 position = _scroll->NormalizedPosition();
    // Mirrors the left arrow's limit: beyond 0.99 the tap does nothing and makes no sound. From
    // 0.95 the step ends at 1, not 1.07.
    if (position.x > 1 - ARROW_STOP)
        return;
    Sounds().PlaySound("UI");
    _scroll->StopMovement();
    _scroll->TweenNormalizedX(std::min(position.x + ARROW_STEP, 1.0f), ARROW_TIME, Ease::InOutSine);
}

// Binds widgets and sprites to their keys. The cart's items and the in-air counts are left out, as
// they are running state that Show starts afresh.
void MinimartScreen::Describe(Fields& fields)
{
    fields("backBtn", _backBtn)("cartBtn", _cartBtn)("confirmBtn", _confirmBtn)("phoneBtn", _phoneBtn);
    fields("moneyUI", _moneyUI)("amountTxt", _amountTxt)("costTxt", _costTxt)("scroll", _scroll);
    fields("cartEffect", _cartEffect)("itemImgs", _itemImgs)("cover", _cover)("leftArr", _leftArr)("rightArr",
                                                                                                   _rightArr);
    fields("backCart", _backCart)("frontCart", _frontCart)("inCart", _inCart)("horBar", _horBar);
    fields("greyConfirm", _greyConfirm)("greenConfirm", _greenConfirm)("lDoor", _lDoor)("rDoor", _rDoor);
    fields("lBadge", _lBadge)("rBadge", _rBadge);
    fields("tapOpenBtn", _tapOpenBtn)("minimartShelves", _minimartShelves)("character", _character);
    fields("notiTxt", _notiTxt);
}

} // namespace CoreUI
