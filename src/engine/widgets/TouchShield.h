#pragma once

#include "engine/scene/Component.h"

// Keeps presses on its node, and on all under it, from the world's colliders and from code that polls the pointer.
// It makes its node's graphic take touches, but has no area of its own.
class TouchShield : public Component {
protected:
    void OnCreate() override;
};
