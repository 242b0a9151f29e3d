#pragma once

#include "engine/scene/Component.h"

#include <optional>

// What a box asks of the row, column or fitter that sizes it; a length of 0 asks nothing.
// A row or column always sizes a child along an axis on which it asks for something.
class LayoutElement : public Component {
public:
    Vec2 minSize{0};
    // In place of what its content needs.
    Vec2 preferredSize{0};
    // Leaves the box out of its parent's layout.
    bool ignore = false;

    Tween TweenMinSize(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);

    bool AsksAlong(int axis) const { return minSize[axis] > 0 || preferredSize[axis] > 0; }

    // The element of a node, unless it is disabled.
    static const LayoutElement* Of(const Node& node);
    // What a box would like along an axis, going by its element and its content; nothing if neither says.
    static std::optional<float> WantedLength(const Node& node, int axis);

    void Describe(Fields& fields) override;
};
