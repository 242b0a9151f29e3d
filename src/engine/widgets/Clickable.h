#pragma once

#include "engine/widgets/Control.h"

class Squash;

// A control that is worked by a tap, and squashes under the finger.
// The squash is only drawn: the node's scale stays the game's to tween. One as wide as the screen never squashes.
class Clickable : public Control {
public:
    bool squash = true;
    // What squashes in place of the own node, for an invisible touch area.
    Ref<Box> squashTarget;

    void OnPress(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    void Describe(Fields& fields) override;

private:
    virtual void OnTap() = 0;

    Ref<Squash> _squashed;
    bool _pressedWhileUsable = false;
};
