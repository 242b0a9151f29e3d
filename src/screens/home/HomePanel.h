#pragma once

#include "engine/scene/Component.h"

namespace CoreUI {

// One of home's groups of buttons, which slides in from its edge of the screen.
// Its template places it where it shows; its node has a canvas group.
class HomePanel : public Component {
public:
    // Off screen at once, and opaque for the next entrance.
    void Hide() const;
    Tween SlideIn(float seconds) const;
    void FadeOut(float seconds) const;

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void Stop() const;

    Vec2 _showPos{0};
    Vec2 _hidePos{0};
    float _delay = 0;
};

} // namespace CoreUI
