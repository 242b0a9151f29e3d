#pragma once

#include "core/data/tables/MinimartData.h"
#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

class Image;
class Text;

namespace CoreUI {

class AutoRotatingZ;

// A product on the checkout's counter, tilted and wobbling until it is picked up and scanned.
class MinimartPuchaseItem : public Component, public PressListener {
public:
    static constexpr float FIXED_SIZE = 0.9f;

    MinimartItemData myData;
    float myAngle = 0;
    bool isSelected = false;
    bool isComplete = false;

    void Init(const MinimartItemData& data, float angle);
    void Select();
    void Unselect();
    void Complete();
    void EnableShaking();
    void DisableShaking();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnPress(const PointerEvent&) override;
    void Rest();

    Ref<Image> _myImg;
    Ref<AutoRotatingZ> _wobble;
    Vec2 _myPos{0};
    float _myEuler = 0;
};

// One line of the bill: a product's name and how many, and what they cost together.
class MinimartBillItem : public Component {
public:
    void Init(const MinimartItemData& data, int amount);
    // The name as the bill prints it.
    static std::string BillName(std::string name);

    void Describe(Fields& fields) override;

private:
    Ref<Text> _nameTxt;
    Ref<Text> _costTxt;
};

} // namespace CoreUI
