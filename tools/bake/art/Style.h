#pragma once

#include "bake/art/Attributes.h"
#include "bake/art/Drawing.h"

namespace bake {

// What an element takes over from those around it: its transform, its ink and any change of colours.
// Light always comes from the upper left and ink keeps its weight, however the element is turned or scaled.
struct Style {
    static constexpr double INK_WIDTH = 7;

    const Palette* palette = nullptr;
    Matrix matrix;
    double inkWidth = INK_WIDTH;
    Colour inkColour = INK;
    // Drawn as a locked version: its own colours under a veil.
    bool veiled = false;
    std::optional<Colour> flat;

    // Reads "width", "colour" or "width colour".
    void SetInk(std::string_view ink);
    double Ink() const;

    Colour Seen(const Colour& colour) const;
    std::string Css(const Colour& colour) const { return Seen(colour).Css(); }
};

// Paints a figure as its attributes ask: base, shade, then `details` clipped inside, shine and outline.
// `united` puts the outline round the outside only, for figures whose paths cross.
Drawing PaintFigure(Figure figure, bool united, Drawing details, Attributes& attributes, const Style& style);

// A white highlight that follows the upper left of a shape; it is as wide as `width`.
void AddShine(Drawing& drawing, const Path& shape, double width, const Colour& colour);

} // namespace bake
