#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/widgets/RecyclingList.h"

#include <array>

class Button;
class Sprite;
class Image;

namespace CoreUI {

class AutoRotatingZ;
class MinimartItem;
class ScaleLoopingUi;

// Where a shelf unit stands in the row and how much it is scaled.
struct MinimartShelvesScrollData {
    int index = 0;
    MinimartShelvesData shelvesData;
    float mul = 1;
};

// One row of a shelf unit: its products side by side, sharing the row's width.
class MinimartShelvesRow : public Component {
public:
    static constexpr float SPACING = 15;

    void Init(int shelvesIndex, const ShelvesRowData& data, float rowWid);
    const std::vector<Ref<MinimartItem>>& Items() const { return _items; }

    void Describe(Fields& fields) override;

private:
    static constexpr int CLAW_SHELF = 5;

    ShelvesRowData _myData;
    std::vector<Ref<MinimartItem>> _items;
};

// One shelf unit of the shop: its picture and rows, and the fridge's glass doors or the claw machine.
// The claw sweeps until an ad has been watched, then drops and puts a random prize of its first row into the cart.
class MinimartShelves : public ListCell {
public:
    static constexpr float TRUE_SIZE_CLAW = 188;
    static constexpr float MAX_SIZE_CLAW = 450;

    void SetData(const MinimartShelvesScrollData& data);
    void SetupShelves05();
    void MoveClaw();
    void OnClickClawBtn();
    void Clawing();

    const MinimartShelvesScrollData& Data() const { return _myData; }
    const std::vector<Ref<MinimartShelvesRow>>& Rows() const { return _rows; }
    bool HasClaw() const { return static_cast<bool>(_clawBtn); }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    static constexpr float DECREA_WID = 80;
    static constexpr float CLAW_WIDTH = 184;
    static constexpr float CLAW_REACH = 240;
    static constexpr float CLAW_SPEED = 1000.0f / 5;
    static constexpr int FREEZER_SHELF = 4;

    void OpenDoors();
    void SetClawLength(float length);
    void GrabPrize();
    void DropPrize();

    MinimartShelvesScrollData _myData;
    Ref<Image> _bg;
    std::vector<Ref<MinimartShelvesRow>> _rows;
    Ref<Box> _lDoor;
    Ref<Box> _rDoor;
    Ref<Button> _doorBtn;
    Ref<Box> _claw;
    Ref<AutoRotatingZ> _lClaw;
    Ref<AutoRotatingZ> _rClaw;
    Ref<MinimartItem> _clawItem;
    Ref<Button> _clawBtn;
    Ref<ScaleLoopingUi> _knob;
    Asset<Sprite> _redKnob;
    Asset<Sprite> _greyKnob;
    bool _isClawMoveLeft = false;
    std::vector<int> _lstRandomClawItem;
    std::array<float, 3> _rowPosY{735, 418, 105};
    std::array<float, 3> _rowPosYSh04{768, 462, 145};
};

} // namespace CoreUI
