/*
 * Runs the shop's panel, in which a change of tab rebuilds the list of items from the catalogue.
 * Show puts the panel in its hidden place, clears the tabs and turns on clothes; Transition then
 * slides the panel in, or out again, along with the table on the stage. The mask is active while
 * the panel is hidden or moving, and goes off when the slide in is complete. The back button
 * slides the panel out and then hands over to home's return animation.
 */
#include "screens/dressup/DressupScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "screens/dressup/DressUpItem.h"
#include "screens/home/HomeScreen.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/MoneyUIController.h"
#include "ui/widgets/PlayerProfile.h"

namespace CoreUI {

using DataCore::TypeDressUp;

void DressupScreen::OnCreate()
{
    for (Tab* tab : Tabs()) {
        // The group is taken from the toggle's parent node, so tabs under one parent share a
        // group.
        tab->toggle->SetGroup(tab->toggle->GetNode().Parent()->Get<ToggleGroup>());
        // The handler keeps a pointer to the tab. That holds because the tabs are members of this
        // screen and not copies in the array.
        tab->toggle->changed.Connect(this, [this, tab](bool isOn) { OnTabChanged(*tab, isOn); });
    }
    _btnBack->clicked.Connect(this, &DressupScreen::OnClickBtnBack);
    // The collection leads back to a fresh home, which has no shop over it.
    playerProfile->leftForCollection.Connect(this, [this] {
        Hide();
        SetNodeActive(false);
    });
}

std::array<DressupScreen::Tab*, 4> DressupScreen::Tabs()
{
    return {&_clothes, &_wallpaper, &_table, &_food};
}

void DressupScreen::Show()
{
    Hide();
    // With every tab off first, turning clothes on below is a real change even if it was the last
    // tab used, and its handler then fills the list.
    for (Tab* tab : Tabs())
        tab->toggle->SetOn(false);
    playerProfile->Show(TypeProfileUi::Home);
    moneyUiController->Show();
    _clothes.toggle->SetOn(true);
    // A tab turned on while setting up is no choice of the player's.
    Sounds().StopSound("UI");
    SetNodeActive(true);
    _isFirst = false;
}

void DressupScreen::Hide()
{
    _maskUi->SetActive(true);
    _dressShopRect->KillTweens();
    // Set after the tweens are killed, or a slide still under way would carry the panel back out
    // of its hidden place.
    _dressShopRect->SetAnchoredPosition(_hideDressShopPos);
}

void DressupScreen::Transition(bool isShow, const Action& actionOnTransitionHideComplete)
{
    _maskUi->SetActive(true);
    _dressShopRect->KillTweens();
    // The stage gets the same duration as the panel, so the table and the panel start and finish
    // together.
    Ui().stage.MovingTableInDressUp(isShow, _showDressShopDuration);
    // Showing ends by lifting the mask and does not run the action passed in; only hiding runs it.
    if (isShow) {
        _dressShopRect->TweenAnchoredPosition(_showDressShopPos, _showDressShopDuration, Ease::InOutSine)
            .OnComplete(this, [this] { _maskUi->SetActive(false); });
        return;
    }
    _dressShopRect->TweenAnchoredPosition(_hideDressShopPos, _showDressShopDuration, Ease::InOutSine)
        .OnComplete(this, [this, actionOnTransitionHideComplete] {
            // The panel's node goes off before the action runs, so what follows starts with the
            // shop already gone.
            SetNodeActive(false);
            actionOnTransitionHideComplete();
        });
}

void DressupScreen::OnTabChanged(const Tab& tab, bool isOn)
{
    SpawnItems(tab.kind);
    tab.activeIcon->SetActive(isOn);
    tab.disActiveIcon->SetActive(!isOn);
    // `_isFirst` is true until the first Show has finished, which keeps that setup silent.
    if (isOn && !_isFirst)
        Sounds().PlaySound("UI");
}

void DressupScreen::SpawnItems(TypeDressUp kind)
{
    // The old items go before the new ones are made, so the content node holds one kind at a time.
    // An entry may already be empty, hence the check.
    for (const Ref<DressUpItem>& item : _listDressUpItemObj)
        if (item)
            item->GetNode().Destroy();
    _listDressUpItemObj.clear();

    // The items share the group on the content node, so that selecting one can release the one
    // selected before.
    const Ref<ToggleGroup> group = _contentTf->Get<ToggleGroup>();
    for (const DataCore::DressUpInfos& infos : Db().wardrobe.dressUpData->GetDressUpsInfos(kind)) {
        const Ref<DressUpItem> item = _dressUpItemPrefab->Instantiate<DressUpItem>(_contentTf);
        item->Show(kind, infos.id, group);
        _listDressUpItemObj.push_back(item);
    }
}

void DressupScreen::OnClickBtnBack()
{
    Transition(false, {this, &DressupScreen::OnHidden});
}

void DressupScreen::OnHidden()
{
    // This runs when the slide out has ended, and home need not exist by then.
    if (!Ui().homeScr)
        return;
    Ui().homeScr->ShowUiAnimInHomeFromDressUp();
    Ui().character.LoopWaveAnim();
}

void DressupScreen::Describe(Fields& fields)
{
    fields("maskUi", _maskUi)("dressShopRect", _dressShopRect)("btnBack", _btnBack);
    fields("playerProfile", playerProfile)("moneyUiController", moneyUiController);
    fields("clothesToggle", _clothes.toggle)("activeIconClothes", _clothes.activeIcon);
    fields("disActiveIconClothes", _clothes.disActiveIcon);
    fields("wallpaperToggle", _wallpaper.toggle)("activeIconWallpaper", _wallpaper.activeIcon);
    fields("disActiveIconWallpaper", _wallpaper.disActiveIcon);
    fields("tableToggle", _table.toggle)("activeIconTable", _table.activeIcon);
    fields("disActiveIconTable", _table.disActiveIcon);
    fields("foodToggle", _food.toggle)("activeIconFood", _food.activeIcon)("disActiveIconFood", _food.disActiveIcon);
    fields("contentTf", _contentTf)("dressUpItemPrefab", _dressUpItemPrefab);
    fields("hideDressShopPos", _hideDressShopPos)("showDressShopPos", _showDressShopPos);
    fields("showDressShopDuration", _showDressShopDuration);
}

} // namespace CoreUI
