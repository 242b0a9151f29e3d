/*
 * Keeps an item's pictures, frames, buy button and toggle in step with whether it is owned and
 * selected. Show loads the item's record and sets the toggle; after that the toggle's signal picks
 * the look, and selecting also stores the choice and refreshes the character or the stage. A
 * purchase ends by turning the toggle on, so a bought item takes the same path as a tapped one.
 */
#include "screens/dressup/DressUpItem.h"

#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Names.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "screens/dressup/DressupScreen.h"
#include "screens/home/HomeScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"
#include "ui/widgets/PlayerProfile.h"

#include <fmt/core.h>

namespace CoreUI {

using DataCore::TypeDressUp;

namespace {

// How long the shop's own label counts, as the home label does.
constexpr float COUNT_SECONDS = 0.75f;

} // namespace

void DressUpItem::OnCreate()
{
    selectItemToggle->changed.Connect(this, &DressUpItem::OnToggleChanged);
    btnBuy->clicked.Connect(this, &DressUpItem::OnClickBtnBuy);
}

void DressUpItem::Show(TypeDressUp type, int id, const Ref<ToggleGroup>& toggleGroup)
{
    // Raised only while Show runs, so that IsSelected can tell a restored choice from one made by
    // the player.
    _isFirst = true;
    _typeDressUp = type;
    if (const DataCore::DressUpInfos* infos = Db().wardrobe.dressUpData->GetDressUpInfos(type, id))
        _dressUpInfos = *infos;
    GetNode().SetName(fmt::format("{} {}", EnumName(type), id));

    // IsUnselected turns the toggle off for a locked item and never turns it on again, so each
    // Show starts from an enabled one.
    selectItemToggle->SetEnabled(true);
    selectItemToggle->SetGroup(toggleGroup);
    _isSelected = id == Db().wardrobe.CurrentId(type);
    // Turning on runs the selected look through the toggle's handler.
    selectItemToggle->SetOn(_isSelected);
    // The unselected look is drawn directly here instead of waiting for the toggle to report a
    // change.
    if (!_isSelected)
        IsUnselected();
    _isFirst = false;
}

void DressUpItem::OnToggleChanged(bool isOn)
{
    if (isOn)
        IsSelected();
    else
        IsUnselected();
}

void DressUpItem::ShowThumbnail(bool owned)
{
    maskImg->SetColor(owned ? unlockedMaskColor : lockedMaskColor);
    thumbnailsImg->SetSprite(owned ? _dressUpInfos.unlockedThumbnails : _dressUpInfos.lockedThumbnails);
    // The size is taken from the sprite, so this has to follow SetSprite; the locked and unlocked
    // pictures may differ in size.
    thumbnailsImg->SetNativeSize();
}

void DressUpItem::IsUnselected()
{
    _isSelected = false;
    const bool owned = Db().wardrobe.CheckOwnedThisDressUpSkin(_typeDressUp, Id());
    // A locked item must not be selected by a tap on it. OnBought enables the toggle again once
    // the item is owned.
    if (!owned)
        selectItemToggle->SetEnabled(false);
    ShowThumbnail(owned);
    lockedFrameImg->SetNodeActive(!owned);
    selectedFrameImg->SetNodeActive(false);
    unselectedFrameImg->SetNodeActive(owned);
    btnBuy->SetNodeActive(!owned);
    if (!owned)
        priceTxt->SetNumber(_dressUpInfos.priceMoney);
}

void DressUpItem::IsSelected()
{
    _isSelected = true;
    // Ownership is not asked for here: a locked item has its toggle disabled, and OnBought records
    // the purchase before it turns the toggle on.
    ShowThumbnail(true);
    lockedFrameImg->SetNodeActive(false);
    selectedFrameImg->SetNodeActive(true);
    unselectedFrameImg->SetNodeActive(false);
    btnBuy->SetNodeActive(false);
    ApplyChoice();

    // A restored choice has its look and its effect on the stage by now. The wave, the sounds and
    // the vibration are kept for a choice made while the item is on show.
    if (_isFirst)
        return;
    Ui().character.CharacterPlayWaveAnim();
    Sounds().PlaySound("UI");
    Ui().Vibrate();
    if (_typeDressUp == TypeDressUp::Clothes) {
        if (Ui().characterAnim)
            Ui().characterAnim->ShowFireFlyVfx();
        Sounds().PlaySoundCallName();
    }
}

void DressUpItem::ApplyChoice() const
{
    // The refresh calls are given no id, so each case stores the new choice before it asks for the
    // redraw.
    switch (_typeDressUp) {
        case TypeDressUp::Food:
            Db().wardrobe.SetCurrentId(TypeDressUp::Food, Id());
            Ui().stage.ShowDecorFoodOnTable();
            break;
        case TypeDressUp::Clothes:
            // The skins are switched off while the old id is still stored, and on once the new one
            // is. Neither call is told which outfit is meant, so the order around SetCurrentId
            // matters.
            Ui().character.OffCharacterSkins();
            Db().wardrobe.SetCurrentId(TypeDressUp::Clothes, Id());
            Ui().character.OnCharacterSkins();
            // The shop and home each have a profile of their own showing the avatar, and either
            // may be absent, so each is checked and updated by itself.
            if (Ui().dressupScr && Ui().dressupScr->playerProfile)
                Ui().dressupScr->playerProfile->UpdateAvatar();
            if (Ui().homeScr && Ui().homeScr->playerProfile)
                Ui().homeScr->playerProfile->UpdateAvatar();
            break;
        case TypeDressUp::Wallpaper:
            Db().wardrobe.SetCurrentId(TypeDressUp::Wallpaper, Id());
            Ui().stage.ShowBackground();
            break;
        case TypeDressUp::Table:
            Db().wardrobe.SetCurrentId(TypeDressUp::Table, Id());
            Ui().stage.ShowTable(Stage::DRESS_UP_TABLE_Y);
            break;
    }
}

void DressUpItem::OnClickBtnBuy()
{
    const Ref<MoneyUIController> homeLabel = Ui().homeScr ? Ui().homeScr->moneyUiController : nullptr;
    // Read before the purchase, so that the shop's label can count from the old balance: if 500
    // falls to 300, it runs from 500 to 300. An unchanged balance starts no count.
    const int before = Db().wallet.GetMoney();
    Db().wallet.UseMoney(_dressUpInfos.priceMoney, homeLabel, {this, &DressUpItem::OnBought},
                         [] { Sounds().PlaySound("UI"); });
    // The shop's label sits over home's, so it has to tell the same.
    if (Ui().dressupScr && Ui().dressupScr->moneyUiController && Db().wallet.GetMoney() != before)
        Ui().dressupScr->moneyUiController->StartChangingMoney(COUNT_SECONDS, before, Db().wallet.GetMoney());
}

void DressUpItem::OnBought()
{
    // Ownership is recorded first, so that when another item is selected later, IsUnselected finds
    // this one owned and leaves its toggle enabled.
    Db().wardrobe.SetOwnedThisDressUpSkin(_typeDressUp, Id());
    selectItemToggle->SetEnabled(true);
    selectItemToggle->SetOn(true);
}

void DressUpItem::Describe(Fields& fields)
{
    fields("maskImg", maskImg)("thumbnailsImg", thumbnailsImg)("lockedFrameImg", lockedFrameImg);
    fields("unselectedFrameImg", unselectedFrameImg)("selectedFrameImg", selectedFrameImg);
    fields("selectItemToggle", selectItemToggle)("btnBuy", btnBuy)("priceTxt", priceTxt);
    fields("lockedMaskColor", lockedMaskColor)("unlockedMaskColor", unlockedMaskColor);
}

} // namespace CoreUI
