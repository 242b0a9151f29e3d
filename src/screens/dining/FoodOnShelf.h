#pragma once

#include "core/data/tables/FoodTables.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

class Image;
class Text;

namespace CoreUI {

class DraggableUiButton;

// The dish in a conveyor cell, with its price. It is dragged or tapped onto the tray, and comes back from there.
class FoodOnShelf : public Component {
public:
    // The tray slot it sits in, or the drag layer while it is carried.
    Ref<Node> foodPosInTrayTf;

    void Show(int idFood);
    void MoveFromShelfToTray(const Action& actionOnCompleted);
    void MoveFromTrayToShelf();
    void OnClickBtnChoose();

    // From the tray, when the dish is lifted off its cell.
    void Lift(Vec2 pressWorldPos);

    const DinningFoodInfos* FoodInfos() const { return _foodInfos; }
    bool IsInTray() const { return _isInTray; }
    const Ref<Image>& DishImg() const { return _dishImg; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnPress(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnRelease();
    Vec2 CanvasPoint(Vec2 worldPos) const;
    void SetChoosable(bool choosable) const;
    void ShowPriceTags(bool isShow) const;
    Node& PriceTag() const;

    Ref<Node> _btnChoose;
    Ref<DraggableUiButton> _draggable;
    Ref<Image> _dishImg;
    Ref<Image> _foodImg;
    Ref<Text> _priceTxt;
    Ref<Node> _useMoney;
    Ref<Node> _useFree;
    float _inShelfScale = 0.8f;
    float _inTrayScale = 0.5f;
    float _timeScaleAppear = 0.25f;
    float _moveSmoothness = 10;

    const DinningFoodInfos* _foodInfos = nullptr;
    bool _isInTray = false;
    bool _isFree = false;
    Vec2 _dishInitAnchorPos{0};
    Vec2 _targetPosition{0};
    Vec2 _offset{0};
    bool _isDragging = false;
    // A press that ends without a drag is a tap.
    bool _hasDragged = false;
};

} // namespace CoreUI
