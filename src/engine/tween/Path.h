#pragma once

#include "engine/base/Math.h"

#include <vector>

// A Catmull-Rom curve through a list of points, which can be travelled at even speed.
class Path {
public:
    // There must be at least one point. One that repeats the point before it is skipped.
    explicit Path(std::vector<Vec2> points);

    // The point after that fraction of the whole length.
    Vec2 At(float fraction) const;

private:
    Vec2 OnCurve(float sections) const;

    std::vector<Vec2> _points;
    std::vector<float> _lengths;
};
