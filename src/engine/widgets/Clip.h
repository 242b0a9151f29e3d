#pragma once

#include "engine/render/DrawContext.h"

enum class ClipMode { Rectangle, Image };

// Cuts all under its node to the node's rectangle, or to the shape of the node's Image.
// An image that is disabled or clear still gives its shape.
class Clip : public DrawScope, private ClipShape {
public:
    ClipMode mode = ClipMode::Rectangle;

    // Touches are cut by the rectangle in either mode.
    bool Contains(Vec2 worldPoint) const;
    Rect WorldBounds() const;

    void Apply(DrawContext& context) const override;
    void Describe(Fields& fields) override;

private:
    void DrawShape(Painter& painter) const override;
};
