/*
 * Fills one shelf slot with up to four copies of a product's sprite and plays the refill after one
 * is taken. Init stores the data and has the old icons cleared and the new ones stacked, and
 * _icons then holds those in use with the front one at index 0. A tap hands the item to the
 * minimart screen. NextIconEffect animates the refill and keeps the resting places in _recorded
 * until Restocked puts the icons back. The button is off while that runs, so a tap can't cut into
 * it.
 */
#include "screens/minimart/MinimartItem.h"

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "screens/minimart/MinimartScreen.h"
#include "ui/flow/UIManager.h"

#include <algorithm>

namespace CoreUI {

namespace {

// The slide runs from 0.5 to 0.7 s and the pop from 0.55 to 0.77 s, so the slides are over when
// the pop's completion calls Restocked, which snaps the icons home. Keep that order when changing
// these times.
constexpr float SLIDE_DELAY = 0.5f;
constexpr float SLIDE_TIME = 0.2f;
constexpr float POP_DELAY = 0.55f;
constexpr float POP_TIME = 0.22f;
// Full width and no height, so a returning icon grows upwards out of a line.
constexpr Vec2 FLAT{1, 0};

Box& BoxOf(const Ref<Image>& image)
{
    return image->GetBox();
}

} // namespace

void MinimartItem::OnCreate()
{
    ConnectIfPresent(_myBtn, this, &MinimartItem::OnClickMyBtn);
}

void MinimartItem::OnClickMyBtn()
{
    if (Ui().minimartScr)
        Ui().minimartScr->AddItem(*this);
}

void MinimartItem::Init(int shelvesIndex, const MinimartItemData& data, float totalWid)
{
    myData = data;
    myData.shelves = shelvesIndex;
    _myBtn->SetInteractable(true);
    const Asset<Sprite> sprite = Stage::LoadSpriteFromMinimartTable(myData.name);
    if (!sprite) {
        SetNodeActive(false);
        return;
    }
    _priceTxt->SetNumber(myData.price);
    _priceTxt->SetFontSize(_priceFontSize);
    if (const Ref<LayoutElement> slot = GetNode().Get<LayoutElement>())
        slot->minSize = {totalWid, _slotHeight};

    // PlaceIcon appends to _icons, so the list has to be empty here or its indexes would stop
    // matching the children.
    ClearIcons();
    const Vec2 size = sprite->Size() * ICON_SIZE;
    const int amount = myData.amount;
    // Checked before stacking, because StackIcons indexes _icons by the amount: three icons wanted
    // from two children would read past the end of the list.
    if (amount < 1 || amount > 4 || amount > _iconTrans->ChildCount()) {
        SetNodeActive(false);
        return;
    }
    StackIcons(totalWid, size, sprite);

    Node& priceTag = *_priceTxt->GetNode().Parent();
    // Half the slot, but no less than the minimum: a slot of 400 gives a tag of 200, while 300
    // would give 150 and is lifted to the default 180.
    if (const Ref<LayoutElement> tag = priceTag.Get<LayoutElement>())
        tag->minSize.x = std::max(totalWid * PRICE_TAG_SHARE, _priceTagMinWidth);
    priceTag.SetActive(shelvesIndex != CLAW_SHELF);
    SetNodeActive(true);
}

// Also undoes what an interrupted refill may have left, such as an icon still flat in the middle
// of its pop.
void MinimartItem::ClearIcons()
{
    for (const Ref<Node>& child : _iconTrans->Children()) {
        child->KillTweens();
        if (const Ref<Image> image = child->Get<Image>()) {
            image->KillTweens();
            image->SetColor(Color::White());
        }
        child->SetActive(false);
        child->SetScale(1);
    }
    _icons.clear();
}

void MinimartItem::StackIcons(float totalWid, Vec2 size, const Asset<Sprite>& sprite)
{
    const float w = size.x;
    const float h = size.y;
    const int amount = myData.amount;
    // A lone icon is centred, and returning here keeps the division by amount - 1 below from
    // meeting zero.
    if (amount == 1) {
        PlaceIcon(0, size, sprite);
        BoxOf(_icons[0]).SetAnchoredPosition({(totalWid - w) * 0.5f, 0});
        return;
    }
    for (int j = 0; j < _iconTrans->ChildCount(); ++j) {
        if (j < amount) {
            PlaceIcon(j, size, sprite);
        } else {
            _iconTrans->Child(j).SetActive(false);
            _iconTrans->Child(j).SetName("None");
        }
    }
    // Icon 0 is drawn in front.
    for (const Ref<Image>& icon : _icons)
        icon->GetNode().MakeFirstSibling();

    const bool isFreezer = myData.shelves == FREEZER_SHELF;
    if (amount <= 3) {
        // Spread across the slot; in the freezer a stacking product piles straight up instead.
        const float spread = (totalWid / w - 1) / static_cast<float>(amount - 1);
        const bool piles = isFreezer && h <= TALL_ICON_FROM && !myData.sideBySide;
        // The last icon lands at totalWid - w. In a slot of 400 with three icons 100 wide, spread
        // is 1.5 and x runs 0, 150, 300.
        for (int j = 0; j < amount; ++j) {
            const float x = piles ? 0 : w * spread * static_cast<float>(j);
            BoxOf(_icons[j]).SetAnchoredPosition({x, IconY(j, h)});
        }
        return;
    }
    // With a slot of 400 and icons 100 wide, f is 1: the front pair stands at 0 and 200, and the
    // raised back pair at 100 and 300, in the gaps.
    const float f = (totalWid / w - 1) / 3;
    const float raised = isFreezer ? _freezerBackRaise : h * INCREASE_POS_Y * BACK_PAIR_RAISE;
    BoxOf(_icons[0]).SetAnchoredPosition({0, 0});
    BoxOf(_icons[1]).SetAnchoredPosition({2 * f * w, 0});
    BoxOf(_icons[2]).SetAnchoredPosition({f * w, raised});
    BoxOf(_icons[3]).SetAnchoredPosition({3 * f * w, raised});
}

// The tall cases come before the shelf test, so they hold in the freezer too. On an ordinary shelf
// an icon 200 high climbs 24.56 a step, which puts icon 2 at 49.12; one 230 high climbs 14 a step
// and puts it at 28.
float MinimartItem::IconY(int j, float h) const
{
    const auto step = static_cast<float>(j);
    if (h > TALL_ICON_FROM && h <= TALL_ICON_TO)
        return TALL_ICON_STEP * step;
    if (h > TALL_ICON_TO)
        return 0;
    if (myData.shelves == FREEZER_SHELF)
        return myData.sideBySide ? 0 : _freezerStep * step;
    return h * INCREASE_POS_Y * step;
}

void MinimartItem::PlaceIcon(int index, Vec2 size, const Asset<Sprite>& sprite)
{
    Node& child = _iconTrans->Child(index);
    child.SetName("Icon_" + std::to_string(index));
    const Ref<Image> icon = child.Get<Image>();
    icon->SetSprite(sprite);
    child.AsBox()->SetSize(size);
    child.SetActive(true);
    _icons.push_back(icon);
}

void MinimartItem::NextIconEffect()
{
    _myBtn->SetInteractable(false);
    if (_icons.empty())
        return;
    _icons[0]->SetNodeActive(false);
    // This shelf isn't refilled: the slot disappears, and its button stays off until Init runs
    // again.
    if (myData.shelves == CLAW_SHELF) {
        SetNodeActive(false);
        return;
    }

    const int amount = static_cast<int>(_icons.size());
    Node& front = _icons[0]->GetNode();
    if (amount == 1) {
        front.SetScale(FLAT);
        front.SetActive(true);
        front.TweenScale(1, POP_TIME, Ease::OutBack).Delay(SLIDE_DELAY).OnComplete(this, [this] {
            _myBtn->SetInteractable(true);
        });
        return;
    }

    _recorded.clear();
    // Just the front pair trades places. Sending 0, 2 and 3 to the first place in turn gives the
    // draw order 3, 2, 0, 1, so the back pair stays behind.
    if (amount == 4) {
        _recorded = {BoxOf(_icons[0]).AnchoredPosition(), BoxOf(_icons[1]).AnchoredPosition()};
        BoxOf(_icons[0]).SetAnchoredPosition(_recorded[1]);
        front.SetScale(FLAT);
        for (const int i : {0, 2, 3})
            _icons[i]->GetNode().MakeFirstSibling();
        BoxOf(_icons[1]).TweenAnchoredPosition(_recorded[0], SLIDE_TIME, Ease::InOutSine).Delay(SLIDE_DELAY);
    } else {
        for (const Ref<Image>& icon : _icons)
            _recorded.push_back(BoxOf(icon).AnchoredPosition());
        // The taken icon comes back at the end of the stack, behind the others.
        BoxOf(_icons[0]).SetAnchoredPosition(_recorded.back());
        front.SetScale(FLAT);
        front.MakeFirstSibling();
        for (int i = 1; i < amount; ++i)
            BoxOf(_icons[i]).TweenAnchoredPosition(_recorded[i - 1], SLIDE_TIME, Ease::InOutSine).Delay(SLIDE_DELAY);
    }
    front.SetActive(true);
    front.TweenScale(1, POP_TIME, Ease::OutBack).Delay(POP_DELAY).OnComplete(this, &MinimartItem::Restocked);
}

// _recorded has two places for a stack of four and one per icon otherwise, so the loop touches
// just the icons that moved. They share one sprite, so swapping them back doesn't show.
void MinimartItem::Restocked()
{
    // Back as it was, so that the front icon is again the one that flies.
    const int moved = static_cast<int>(_recorded.size());
    for (int i = 0; i < moved; ++i) {
        Box& icon = BoxOf(_icons[i]);
        icon.KillTweens();
        icon.SetAnchoredPosition(_recorded[i]);
    }
    _icons[0]->GetNode().MakeLastSibling();
    _myBtn->SetInteractable(true);
}

void MinimartItem::Describe(Fields& fields)
{
    fields("myBtn", _myBtn)("priceTxt", _priceTxt)("iconTrans", _iconTrans);
    fields("slotHeight", _slotHeight)("priceFontSize", _priceFontSize)("priceTagMinWidth", _priceTagMinWidth);
    fields("freezerStep", _freezerStep)("freezerBackRaise", _freezerBackRaise);
}

} // namespace CoreUI
