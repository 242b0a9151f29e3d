#pragma once

#include "ui/guides/HandGuide.h"

namespace CoreUI {

// A hand that slides along a line, at the same speed whatever its length.
// The node's first child holds line and hand, and is sized to the stroke.
class SwipeGuideUIController : public HandGuide {
public:
    Ref<Image> line;
    Vec2 beginPos{22, 0};

    // `size` long around a point of the world, turned by `angle`; the hand is mirrored unless `dir` is positive.
    // Ignored while it shows.
    void Show(float size, Vec2 pos, float angle, int dir);

    void Describe(Fields& fields) override;

private:
    Tween FadeOut() override;
    std::vector<Ref<Image>> Trimmings() const override { return {line}; }

    Routine Stroke(float length);
};

} // namespace CoreUI
