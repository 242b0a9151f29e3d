/*
 * Runs the room screen, where variants of the next item are previewed and one is bought. Show
 * resets the controls to their off-screen places, slides them in and opens the popup while
 * anything is left to buy. ShowChooseItems then swaps the controls for the strip of variants, and
 * a tap on a variant writes chooseId back to the screen and previews it in the room. Confirming
 * pays and stores the count and variant, or backs out if the money is short. Both ways bring the
 * controls back through ShowUI. Item and variant numbers start at 1, while the room and the cost
 * table index items from 0.
 */
#include "screens/room/InsideRoomScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "screens/room/InsideRoom.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"

#include <fmt/core.h>

namespace CoreUI {

namespace {

constexpr float UI_SECONDS = 0.35f;

constexpr Vec2 MONEY_HIDDEN{75, -83};
constexpr Vec2 MONEY_SHOWN{-274.2f, -94.1f};
constexpr Vec2 BACK_HIDDEN{-122.5f, -112.6f};
constexpr Vec2 BACK_SHOWN{122.5f, -112.6f};
constexpr Vec2 BELOW{0, -300};
constexpr Vec2 DECORATE_SHOWN{0, 366};
constexpr Vec2 CHOOSER_SHOWN{0, 236};

Box& BoxOf(const Component& component)
{
    return component.GetBox();
}

void MoveTo(Box& box, Vec2 to, Action done = {})
{
    box.TweenAnchoredPosition(to, UI_SECONDS, Ease::InOutSine).OnComplete(std::move(done));
}

} // namespace

void InsideChooseItem::OnCreate()
{
    ConnectIfPresent(myBtn, this, &InsideChooseItem::OnClickMyBtn);
}

// Fills the cell for one variant; item 4, variant 2 loads "Rooms/Thumbnails/4_2". The border marks
// the cell whose id equals the screen's chooseId, so chooseId has to be set before the cells are
// refilled.
void InsideChooseItem::SetData(int itemId, int id)
{
    _itemId = itemId;
    _id = id;
    thumbnail->SetSprite(Content::Load<Sprite>(fmt::format("Rooms/Thumbnails/{}_{}", itemId, id)));
    border->SetActive(Ui().insideRoomScr && Ui().insideRoomScr->chooseId == id);
    SetNodeActive(true);
}

void InsideChooseItem::OnClickMyBtn()
{
    // A border already showing means this variant is the current choice, so the tap changes
    // nothing.
    if (border->IsActive() || !Ui().insideRoomScr)
        return;
    Sounds().PlaySound("UI");
    InsideRoomScreen& screen = *Ui().insideRoomScr;
    screen.chooseId = _id;
    // Refills the whole strip, which takes the border off the old choice as well as putting it on
    // the new one.
    screen.UpdateChooseData();
    screen.insideRoom->SetItemData(_itemId - 1, _id);
}

void InsideChooseItem::Describe(Fields& fields)
{
    fields("itemId", _itemId)("id", _id)("thumbnail", thumbnail)("border", border)("myBtn", myBtn);
}

void InsideRoomScreen::OnCreate()
{
    ConnectIfPresent(_backBtn, this, &InsideRoomScreen::OnClickBackBtn);
    ConnectIfPresent(_confirmBtn, this, &InsideRoomScreen::OnClickConfirmBtn);
    ConnectIfPresent(_decorateBtn, this, &InsideRoomScreen::OnClickDecorateBtn);
}

bool InsideRoomScreen::AllBought() const
{
    return Db().room.GetAmountItemsFurnitureRoom() >= DataCore::Furniture::ITEM_COUNT;
}

void InsideRoomScreen::Show()
{
    InactiveCover();
    TransitionEffectUI();
    moneyUI->Show();
    chooseId = 1;
    insideRoom->SetData();
    SetNodeActive(true);
    if (!AllBought())
        Ui().screens.SpawnInsideRoomPopup();
}

// Tweens left from an earlier visit are killed before the boxes are placed, or they would pull
// them away from their starting points. The chooser stays below, as ShowUI does not move it.
void InsideRoomScreen::TransitionEffectUI()
{
    BoxOf(*moneyUI).KillTweens();
    BoxOf(*_backBtn).KillTweens();
    BoxOf(*_decorateBtn).KillTweens();
    _chooseRect->KillTweens();
    BoxOf(*moneyUI).SetAnchoredPosition(MONEY_HIDDEN);
    BoxOf(*_backBtn).SetAnchoredPosition(BACK_HIDDEN);
    _chooseRect->SetAnchoredPosition(BELOW);
    BoxOf(*_decorateBtn).SetAnchoredPosition(BELOW);
    ShowUI();
}

void InsideRoomScreen::ShowUI()
{
    MoveTo(BoxOf(*moneyUI), MONEY_SHOWN);
    MoveTo(BoxOf(*_backBtn), BACK_SHOWN);
    // Once everything is bought the decorate button stays below the screen.
    MoveTo(BoxOf(*_decorateBtn), AllBought() ? BELOW : DECORATE_SHOWN);
}

void InsideRoomScreen::HideUI()
{
    BoxOf(*moneyUI).KillTweens();
    BoxOf(*_backBtn).KillTweens();
    _chooseRect->KillTweens();
    MoveTo(BoxOf(*_backBtn), BACK_HIDDEN);
    MoveTo(BoxOf(*_decorateBtn), BELOW);
}

void InsideRoomScreen::ActiveCover()
{
    _cover->SetActive(true);
}

void InsideRoomScreen::InactiveCover()
{
    _cover->SetActive(false);
}

void InsideRoomScreen::UpdateChooseData()
{
    // Variants are numbered by their place in the strip: the first cell is variant 1.
    for (std::size_t i = 0; i < _items.size(); ++i)
        _items[i]->SetData(chooseItemId, static_cast<int>(i) + 1);
}

void InsideRoomScreen::ShowChooseItems()
{
    ActiveCover();
    HideUI();
    UpdateChooseData();
    insideRoom->MoveContentFollowItem(chooseItemId);
    insideRoom->SetItemData(chooseItemId - 1, chooseId);
    // The cover stays on until the chooser has finished sliding up.
    MoveTo(*_chooseRect, CHOOSER_SHOWN, {this, &InsideRoomScreen::InactiveCover});
}

// The chooser only ever serves the next item, so a confirm buys exactly that one, and only if it is paid for.
void InsideRoomScreen::OnClickConfirmBtn()
{
    const int bought = Db().room.GetAmountItemsFurnitureRoom();
    // After a purchase chooseItemId stays put while the count rises, so a second tap is refused:
    // with 3 bought, item 4 passes, then the count is 4 and item 5 would be needed.
    if (bought >= DataCore::Furniture::ITEM_COUNT || chooseItemId != bought + 1)
        return;
    ActiveCover();
    // The number already bought is also the 0-based index of the next item's cost: with 3 bought,
    // item 4 costs roomItemCost.at(3).
    if (!Db().wallet.UseMoney(DataCore::Furniture::roomItemCost.at(bought), moneyUI)) {
        Sounds().PlaySound("UI");
        MoveTo(*_chooseRect, BELOW, {this, &InsideRoomScreen::InactiveCover});
        insideRoom->SetData();
        ShowUI();
        return;
    }
    Sounds().PlaySound("UI");
    Sounds().PlaySound("Unlock");
    // Count and variant go into the same frame's commit.
    Db().room.SetAmountItemsFurnitureRoom(bought + 1);
    Db().room.SetChoosedFurnitureItemId(chooseItemId, chooseId);
    MoveTo(*_chooseRect, BELOW, {this, &InsideRoomScreen::InactiveCover});
    // Has to follow the new count, because ShowUI asks AllBought whether the decorate button
    // should return.
    ShowUI();
    insideRoom->ShowUnlockEffect(chooseItemId);
}

void InsideRoomScreen::OnClickDecorateBtn()
{
    Sounds().PlaySound("UI");
    Ui().screens.SpawnInsideRoomPopup();
}

void InsideRoomScreen::OnClickBackBtn()
{
    Sounds().PlaySound("UI");
    Db().room.SetClickRoomItemGuide();
    // The screen is switched off in the callback handed to the transition, not at the tap.
    Ui().screens.SpawnHomeScreenWithTransition(false, {this, [this] { SetNodeActive(false); }});
}

void InsideRoomScreen::Describe(Fields& fields)
{
    fields("insideRoom", insideRoom)("moneyUI", moneyUI)("backBtn", _backBtn)("confirmBtn", _confirmBtn);
    fields("decorateBtn", _decorateBtn)("chooseRect", _chooseRect)("items", _items)("cover", _cover);
    fields("chooseItemId", chooseItemId)("chooseId", chooseId);
}

} // namespace CoreUI
