#pragma once

#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

class LuckyLightItem;
class LuckyWheelItem;
class MoneyUIController;

// A wheel of six money prizes. The first spin of each calendar day is free, every further one costs an ad.
// The wheel turns for three seconds under a flapping pointer, and pays the segment that stops under it.
class LuckyWheelPopup : public OvershootPopup {
public:
    static constexpr float SPIN_SECONDS = 3;
    static constexpr float RESULT_PAUSE = 0.75f;

    void Show(Action closeAct = {}) override;

    // The prize for a wheel standing at this rotation, in degrees from 0 to 360.
    int PrizeAt(float degrees) const;
    // Where the wheel comes to rest, from 0 to 360 degrees, for a stop drawn from 2 to 359: in the segment that the
    // stop pays, and well inside it.
    static float RestingAngle(int stop);
    Ref<Node> Wheel() const { return _rotater; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void ZoomInContentRect(Action completedAct) override;

private:
    void UpdateAdIcon() const;
    void OnClickSpinButton();
    void OnAdAnswered(bool rewarded);
    void Spin();
    void CheckResultItem();
    void Reward(int value);
    void OnRewardLanded();
    Routine FlapPointer();

    Ref<Button> _spinBtn;
    Ref<Node> _rotater, _cover, _adIcon, _pointer;
    std::vector<Ref<LuckyWheelItem>> _items;
    std::vector<Ref<LuckyLightItem>> _lightItems;
    Ref<MoneyUIController> _moneyUI;
    std::vector<int> _moneyValues{1200, 2200, 3500, 4000, 5800, 8000};
};

} // namespace CoreUI
