#pragma once

#include "ui/guides/HandGuide.h"

namespace CoreUI {

// A hand that picks something up at one point of the world and drags it to another.
// It keeps its first points until it has been hidden.
class SwipeFoodGuide : public HandGuide {
public:
    float movingDuration = 1;

    void Show(Vec2 startWorldPos, Vec2 endWorldPos);

    void Describe(Fields& fields) override;

private:
    Tween FadeOut() override;

    Tween _drag;
};

} // namespace CoreUI
