#pragma once

#include "engine/render/Sorting.h"

#include <optional>

class Camera;
class Painter;

// An outline that a subtree is cut to: whatever `DrawShape` paints, where that is at least half opaque.
class ClipShape {
public:
    // The painter starts in the space of the node whose scope set the shape.
    virtual void DrawShape(Painter& painter) const = 0;

protected:
    ~ClipShape() = default;
};

// What a node inherits from the scopes on it and above it when it is drawn.
struct DrawContext {
    // On a canvas a design pixel is one unit, and everything draws in tree order at the canvas's `sorting`.
    bool onCanvas = false;
    SortKey sorting;
    // When set, this camera alone draws the subtree, whatever layers it is on.
    const Camera* camera = nullptr;
    // At 0 nothing is drawn, until a scope further down raises it again.
    float alpha = 1;
    // Moves what is drawn within the world, while the nodes stay where they are.
    Affine warp;

    // Upright, in the world. Of nested shapes the innermost cuts, and the outer ones only by their bounds.
    std::optional<Rect> clip;
    const ClipShape* clipShape = nullptr;
    // Sprite masks reach only the sprites that share their scope.
    const Component* maskScope = nullptr;

    float PixelSize() const { return onCanvas ? 1 : 1 / PIXELS_PER_UNIT; }
    // Narrows `clip`.
    void ClipTo(const Rect& worldRect);

    // What the walk would arrive at for this node, its own scopes included.
    static DrawContext Of(const Node& node);
};

// A component that, while active, changes how its own node and everything under it is drawn.
// Canvases, groups and clips are scopes.
class DrawScope : public Component {
public:
    virtual void Apply(DrawContext& context) const = 0;
};
