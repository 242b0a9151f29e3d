#pragma once

#include "engine/render/Painter.h"

// Which texture a quad shows, and how it is read.
struct Sampling {
    // None for a plain colour.
    const Texture* texture = nullptr;
    int level = 0;
    bool filtered = true;

    bool operator==(const Sampling&) const = default;
};

// One parallelogram on its way to the target, which is a window or a capture.
// Its rectangles are whole pixels from the target's bottom left.
struct Quad {
    static constexpr int NO_STENCIL = -1;

    // Where the unit square lands, and what it shows, in the texture's pixels from its top left.
    Affine placement;
    Rect source;
    Sampling sampling;
    // Premultiplied.
    Pixel color;
    bool upright = false;
    // A tilted picture that is opaque to its very edge, such as a photo, has that edge smoothed for it.
    bool feathered = false;

    // What is left of it after clipping, and where it hides whatever is behind.
    Rect visible;
    Rect solid;
    // Only what is to the left of it shows.
    std::optional<Painter::Line> cut;

    SortKey sorting;
    int sequence = 0;
    Masking masking = Masking::None;
    const Component* maskScope = nullptr;
    int stencil = NO_STENCIL;

    // Works out the rest from the placement and the source. `unitSolid` is the opaque part of the unit square.
    void Fit(const Rect& target, const Rect& unitSolid);
    void ClipTo(const Rect& area);

    // From the unit square into the texture's coordinates.
    Affine UnitToUv() const;
};
