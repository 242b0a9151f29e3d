#pragma once

#include "engine/widgets/text/Font.h"

// A letter as the distance to its edge from every point around it. Lengths are ems from the pen, y up.
// From that it can be drawn sharp at any size, and grown by any reach with round joins.
class GlyphShape {
public:
    static constexpr float MAX_REACH = 0.25f;

    explicit GlyphShape(const Font::Master& master);

    bool IsBlank() const { return _distances.empty(); }
    const Rect& InkBounds() const { return _inkBounds; }
    // Below 0 inside the letter.
    float DistanceAt(Vec2 point) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<float> _distances;
    Vec2 _pen{0};
    Rect _inkBounds;
};
