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

    void PlaceIcon(int index, Vec2 size, const Asset<Sprite>& sprite);
    void Restocked();

    Ref<Button> _myBtn;
    Ref<Text> _priceTxt;
    Ref<Box> _iconTrans;
    std::vector<Ref<Image>> _icons;
    std::vector<Vec2> _recorded;
};

} // namespace CoreUI
