#pragma once

#include "ui/guides/HandGuide.h"

namespace CoreUI {

// A hand that swings along an arc between two arrows, for stirring and shaking.
// The arc's centre is `radius` below the node, and the hand goes `angle` degrees to either side.
class RotatingGuide : public HandGuide {
public:
    Ref<Image> leftA, rightA;
    // The hand's parent.
    Ref<Box> rotater;

    // Both start afresh, also while it shows.
    void ShowByAnchorPos(Vec2 pos, float radius, float angle);
    void ShowByWorldPos(Vec2 pos, float radius, float angle);

    void Describe(Fields& fields) override;

private:
    Tween FadeOut() override;
    std::vector<Ref<Image>> Trimmings() const override { return {leftA, rightA}; }

    Tween Fade(float alpha, Ease ease) const;
    Routine Swing(float angle);
};

} // namespace CoreUI
