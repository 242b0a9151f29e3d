#pragma once

#include "ui/guides/HandGuide.h"

namespace CoreUI {

// A hand that taps one spot, with its fingertip on the node's position.
// Showing it while it shows only moves it.
class TapGuide : public HandGuide {
public:
    // The ripple, active while the finger is down.
    Ref<Image> clickIcon;

    void ShowByAnchorPos(Vec2 pos);
    void ShowByWorldPos(Vec2 pos);
    // Moves in beside the target, so that it follows the same parent and anchors, and taps at `offset` from it.
    void ShowTapGuide(const Box& target, Vec2 offset, bool isFlip = false);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    Tween FadeOut() override;
    std::vector<Ref<Image>> Trimmings() const override { return {clickIcon}; }

    void StartGuiding();
    Routine Tap();
};

} // namespace CoreUI
