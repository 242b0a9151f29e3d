#pragma once

#include "engine/base/Math.h"

// Where something stands in a rectangle that is larger than it.
enum class Align { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

// The same as fractions of the spare room, from the bottom left.
inline Vec2 AlignFractions(Align align)
{
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5f;
}
