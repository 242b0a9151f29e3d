#pragma once

#include "ui/guides/HandGuide.h"

namespace CoreUI {

// A hand that presses and holds while a ring fills around its fingertip.
// It runs on real time, whenever its node is active.
class TapHoldGuide : public HandGuide {
public:
    // The ring that fills, and the disc behind it.
    Ref<Image> circle, circleIcon;
    // Active while the finger is down.
    Ref<Node> icon;

    void StartGuiding();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { StartGuiding(); }
    Tween FadeOut() override;
    std::vector<Ref<Image>> Trimmings() const override { return {circle, circleIcon}; }

    Routine Hold();
};

} // namespace CoreUI
