#pragma once

#include "engine/base/Math.h"

#include <vector>

// The corners of a closed outline.
using Polygon = std::vector<Vec2>;

// Positive when the way from `a` through `b` to `c` bends to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c);
// Positive when it winds counter-clockwise.
float SignedArea(const Polygon& polygon);

// Convex, counter-clockwise pieces of at most `maxCorners` corners that together cover the outline.
std::vector<Polygon> SplitConvex(Polygon outline, std::size_t maxCorners);
