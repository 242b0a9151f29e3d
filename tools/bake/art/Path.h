#pragma once

#include "bake/art/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Polyline = std::vector<Point>;

// Any shape or line, reduced to runs of cubic curves.
// Knowing the geometry lets the baker size sprites and place shades and shines by itself.
class Path {
public:
    static Path Ellipse(Point centre, Point radius);
    static Path Box(const Bounds& box, double cornerRadius = 0);
    static Path Through(const Polyline& points, bool closed);

    // Building.
    void MoveTo(Point point);
    void LineTo(Point point);
    void CurveTo(Point first, Point second, Point end);
    void ArcTo(Point radius, double tilt, bool large, bool clockwise, Point end);
    void Close();
    void Add(const Path& other);
    Point Pen() const;

    // Derived paths. Clockwise ones can be added together without cancelling where they overlap.
    Path Transformed(const Matrix& matrix) const;
    Path Clockwise() const;
    Path WithRoundCorners(double reach) const;
    Path Thickened(double width) const;

    // Reading.
    bool Empty() const { return _runs.empty(); }
    std::vector<Polyline> Flattened() const;
    Bounds Extent() const;
    std::string Data() const;

private:
    struct Run {
        // The start, then two handles and an end for each curve. A straight piece has its handles on its ends.
        std::vector<Point> points;
        bool closed = false;

        bool StraightFrom(size_t i) const { return points[i] == points[i + 1] && points[i + 2] == points[i + 3]; }
    };

    std::vector<Run> _runs;
};

// SVG's path data and transform lists.
Path ParsePath(std::string_view data);
Matrix ParseTransform(std::string_view text);

} // namespace bake
