/*
 * Offers the next piece of furniture, with its name, price and the progress so far, and passes the
 * choice on to the room screen. Furniture is bought in a fixed order, so the number owned is also
 * the zero-based index of the next item: with 3 owned, the name and cost are at index 3, while the
 * icon and the item id are 4.
 */
#include "screens/room/InsideRoomPopup.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/room/InsideRoom.h"
#include "screens/room/InsideRoomScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/guides/TapGuide.h"
#include "ui/widgets/MoneyUIController.h"

namespace CoreUI {

namespace {

constexpr Vec2 GUIDE_AT{260, -3};

using DataCore::Furniture;

} // namespace

void InsideRoomPopup::OnCreate()
{
    BasePopupController::OnCreate();
    unlockBtn->clicked.Connect(this, &InsideRoomPopup::OnClickUnlockBtn);
}

void InsideRoomPopup::Show(Action closeAct)
{
    const int n = Db().room.GetAmountItemsFurnitureRoom();
    const int count = Furniture::ITEM_COUNT;
    progress->SetValue(static_cast<float>(n) / static_cast<float>(count));
    progressTxt->SetText(std::to_string(n) + "/" + std::to_string(count));
    // With everything owned there is no next item to look up, so the popup stays unopened with its
    // progress full.
    if (n >= count)
        return;

    nameTxt->SetText(Ui().insideRoomScr ? Ui().insideRoomScr->insideRoom->GetItemName(n) : std::string());
    const std::string iconPath = "Rooms/Icons/" + std::to_string(n + 1);
    icon->SetSprite(Content::Exists<Sprite>(iconPath) ? Content::Load<Sprite>(iconPath) : Asset<Sprite>());
    moneyUI->Show();
    moneyText->SetNumber(Furniture::roomItemCost.at(n));
    BasePopupController::Show(std::move(closeAct));
    // The tap guide comes back on each opening until the unlock button has been pressed.
    if (Db().room.GetClickRoomItemGuide() == 1)
        tapGuide->Hide(true);
    else
        tapGuide->ShowByAnchorPos(GUIDE_AT);
}

void InsideRoomPopup::OnClickUnlockBtn()
{
    Sounds().PlaySound("UI");
    // The press is recorded before the money is checked, so one that cannot pay still counts for
    // the guide.
    Db().room.SetClickRoomItemGuide();
    const int n = Db().room.GetAmountItemsFurnitureRoom();
    // The count is compared first, which keeps the cost lookup within the table. Money is checked
    // here but not taken.
    if (n >= Furniture::ITEM_COUNT || Db().wallet.GetMoney() < Furniture::roomItemCost.at(n) || !Ui().insideRoomScr)
        return;
    InsideRoomScreen& screen = *Ui().insideRoomScr;
    // ShowChooseItems takes no arguments, so the item and its first variant are set on the screen
    // beforehand.
    screen.chooseItemId = n + 1;
    screen.chooseId = 1;
    screen.ShowChooseItems();
    ClosePopup({});
}

void InsideRoomPopup::Describe(Fields& fields)
{
    BasePopupController::Describe(fields);
    fields("icon", icon)("progress", progress)("progressTxt", progressTxt)("nameTxt", nameTxt);
    fields("moneyText", moneyText)("unlockBtn", unlockBtn)("moneyUI", moneyUI)("tapGuide", tapGuide);
}

} // namespace CoreUI
