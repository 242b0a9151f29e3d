#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"

class Button;
class Sprite;
class Image;
class Text;

namespace CoreUI {

// One product on a shelf: a small stack of identical icons and a price tag. A tap puts one into the cart, and the
// stack restocks behind it, so the shelf never runs out.
class MinimartItem : public Component {
public:
    static constexpr float ICON_SIZE = 0.63f;
    static constexpr float INCREASE_POS_Y = 0.1228f;

    MinimartItemData myData;

    void Init(int shelvesIndex, const MinimartItemData& data, float totalWid);
    void OnClickMyBtn();
    void NextIconEffect();

    // The icons in use, front one first.
    const std::vector<Ref<Image>>& Icons() const { return _icons; }
    Button& MyBtn() const { return *_myBtn; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr int CLAW_SHELF = 5;
    static constexpr int FREEZER_SHELF = 4;
    // Icons this tall (after scaling) climb by a fixed step, and taller ones stand level.
    static constexpr float TALL_ICON_FROM = 225;
    static constexpr float TALL_ICON_TO = 240;
    static constexpr float TALL_ICON_STEP = 14;
    // The back pair of a stack of four stands this many climbs up.
    static constexpr float BACK_PAIR_RAISE = 1.5f;
    // The price tag spans at least this share of the slot.
    static constexpr float PRICE_TAG_SHARE = 0.5f;

    void ClearIcons();
    void StackIcons(float totalWid, Vec2 size, const Asset<Sprite>& sprite);
    float IconY(int j, float h) const;

    void PlaceIcon(int index, Vec2 size, const Asset<Sprite>& sprite);
    void Restocked();

    Ref<Button> _myBtn;
    Ref<Text> _priceTxt;
    Ref<Box> _iconTrans;
    // The slot's layout, from its template.
    float _slotHeight = 320;
    float _priceFontSize = 45;
    float _priceTagMinWidth = 180;
    // In the freezer tubs stack straight up by this step, and the back pair of four stands this much higher.
    float _freezerStep = 28;
    float _freezerBackRaise = 22;
    std::vector<Ref<Image>> _icons;
    std::vector<Vec2> _recorded;
};

} // namespace CoreUI
