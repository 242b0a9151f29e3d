#pragma once

#include "core/data/tables/DressUpData.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
class Toggle;
class ToggleGroup;

namespace CoreUI {

// One thing of the dress-up shop: owned and selectable, or locked behind its price.
// Selecting it puts it on the streamer or the stage at once and stores the choice.
class DressUpItem : public Component {
public:
    Ref<Image> maskImg, thumbnailsImg, lockedFrameImg, unselectedFrameImg, selectedFrameImg;
    Ref<Toggle> selectItemToggle;
    Ref<Button> btnBuy;
    Ref<Text> priceTxt;
    Color lockedMaskColor, unlockedMaskColor;

    void Show(DataCore::TypeDressUp type, int id, const Ref<ToggleGroup>& toggleGroup);

    DataCore::TypeDressUp Type() const { return _typeDressUp; }
    int Id() const { return _dressUpInfos.id; }
    bool IsSelectedItem() const { return _isSelected; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnToggleChanged(bool isOn);
    void IsSelected();
    void IsUnselected();
    void ShowThumbnail(bool owned);
    void ApplyChoice() const;
    void OnClickBtnBuy();
    void OnBought();

    DataCore::TypeDressUp _typeDressUp = DataCore::TypeDressUp::Food;
    DataCore::DressUpInfos _dressUpInfos;
    bool _isSelected = false;
    bool _isFirst = false;
};

} // namespace CoreUI
