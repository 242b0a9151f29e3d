#pragma once

#include "engine/base/Math.h"

#include <vector>

// Where a bone stands in its parent, or a sprite on its bone, in design pixels and degrees.
struct Placement {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    // In design pixels.
    Affine ToParent() const { return Affine::From(position, rotation, scale); }
};

// How a slot looks: its colour, and which of its attachment names it shows.
struct SlotLook {
    static constexpr int HIDDEN = -1;

    Color color;
    int attachment = HIDDEN;
};

// Everything about a skeleton that an animation can change, by bone and by slot.
struct Pose {
    std::vector<Placement> bones;
    std::vector<SlotLook> slots;

    // Moves part of the way to another pose. Attachments cannot blend, so they change at half way.
    void BlendTo(const Pose& other, float weight);
};
