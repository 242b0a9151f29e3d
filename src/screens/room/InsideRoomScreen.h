#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;

namespace CoreUI {

class InsideRoom;
class MoneyUIController;

// One thumbnail of the chooser: a variant of the item being bought.
class InsideChooseItem : public Component {
public:
    Ref<Image> thumbnail;
    Ref<Node> border;
    Ref<Button> myBtn;

    void SetData(int itemId, int id);
    int Variant() const { return _id; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickMyBtn();

    int _itemId = 0, _id = 0;
};

// The room screen: the room, its controls, and the strip of variants for the item being bought.
// Items are bought in their fixed order, one for each confirm.
class InsideRoomScreen : public Component {
public:
    Ref<InsideRoom> insideRoom;
    Ref<MoneyUIController> moneyUI;
    // The item being chosen (1 to 12) and its variant (from 1).
    int chooseItemId = 1;
    int chooseId = 1;

    void Show();
    void ShowChooseItems();
    void UpdateChooseData();
    void TransitionEffectUI();
    void ShowUI();
    void HideUI();
    void ActiveCover();
    void InactiveCover();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnClickBackBtn();
    void OnClickConfirmBtn();
    void OnClickDecorateBtn();
    bool AllBought() const;

    Ref<Button> _backBtn, _confirmBtn, _decorateBtn;
    Ref<Box> _chooseRect;
    std::vector<Ref<InsideChooseItem>> _items;
    Ref<Node> _cover;
};

} // namespace CoreUI
