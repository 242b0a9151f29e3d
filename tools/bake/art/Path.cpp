/*
 * Builds outlines and derives new ones from them. Lines, arcs, boxes and ellipses pass through
 * CurveTo as cubic pieces, so a run holds one start and then three points a piece, and the loops
 * here step by 3. Derived paths are copies that leave their source as it was. Measuring and
 * thickening work on Flattened(), which swaps curves for chords, while Data() writes out the
 * curves themselves. Close() reads the last run, so something must have been drawn or moved to
 * before it.
 */
#include "bake/art/Path.h"

#include <fmt/format.h>

namespace bake {

namespace {

constexpr int STEPS_PER_CURVE = 14;

} // namespace

Path Path::Ellipse(Point centre, Point radius)
{
    Path path;
    path.MoveTo(centre - Point{radius.x, 0});
    path.ArcTo(radius, 0, false, true, centre + Point{radius.x, 0});
    path.ArcTo(radius, 0, false, true, centre - Point{radius.x, 0});
    path.Close();
    return path;
}

Path Path::Box(const Bounds& box, double cornerRadius)
{
    const Path path = Through({box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}}, true);
    return cornerRadius > 0 ? path.WithRoundCorners(cornerRadius) : path;
}

Path Path::Through(const Polyline& points, bool closed)
{
    Path path;
    for (const Point point : points)
        path.Empty() ? path.MoveTo(point) : path.LineTo(point);
    if (closed && !path.Empty())
        path.Close();
    return path;
}

void Path::MoveTo(Point point)
{
    _runs.push_back({{point}});
}

void Path::LineTo(Point point)
{
    // Both handles sit on the ends, which is how StraightFrom() later tells a line from a curve.
    CurveTo(Pen(), point, point);
}

void Path::CurveTo(Point first, Point second, Point end)
{
    // A closed run takes no more points. Drawing on after Close() starts a new run at the pen,
    // which is then the closed run's start.
    if (Empty() || _runs.back().closed)
        MoveTo(Pen());
    _runs.back().points.insert(_runs.back().points.end(), {first, second, end});
}

void Path::ArcTo(Point radius, double tilt, bool large, bool clockwise, Point end)
{
    radius = {std::abs(radius.x), std::abs(radius.y)};
    // A flat ellipse has no arc, and a chord of no length would be divided by below.
    if (radius.x == 0 || radius.y == 0 || end == Pen())
        return LineTo(end);

    // Work where the ellipse is a unit circle and the middle of the chord is the origin.
    Point half = Matrix::Turn(-tilt) * ((Pen() - end) * 0.5) * Point{1 / radius.x, 1 / radius.y};
    // Radii too small to span the chord grow until they just do: a chord of 10 with radius 4 gives
    // a half of 1.25, so the radius becomes 5.
    const double stretch = std::max(1.0, half.Length());
    half = half * (1 / stretch);
    const Matrix back = Matrix::Move((Pen() + end) * 0.5) * Matrix::Turn(tilt) * Matrix::Scale(radius * stretch);
    const double chord = std::min(1.0, half.Length());
    const Point centre =
        Point{half.y, -half.x} * (std::sqrt(1 - chord * chord) / chord * (large != clockwise ? 1 : -1));

    const double small = 2 * std::asin(chord);
    const double sweep = (large ? 2 * std::numbers::pi - small : small) * (clockwise ? 1 : -1);
    // Each piece turns by about a quarter circle at most, as one cubic strays visibly from a
    // longer arc. A half circle, 3.14, takes 2 pieces.
    const int pieces = std::abs(sweep) > 3.2 ? 4 : std::abs(sweep) > 1.6 ? 2 : 1;
    const double handle = 4.0 / 3 * std::tan(sweep / pieces / 4);
    Point from = half - centre;
    for (int i = 1; i <= pieces; ++i) {
        const Point to = Matrix::Turn(sweep / pieces / Radians(1)) * from;
        // The last piece ends on `end` itself and not on a computed point, so that rounding leaves
        // no gap for Close() to bridge.
        CurveTo(back * (centre + from + Point{-from.y, from.x} * handle),
                back * (centre + to - Point{-to.y, to.x} * handle), i == pieces ? end : back * (centre + to));
        from = to;
    }
}

void Path::Close()
{
    // The closing edge is stored as a piece of its own, so a closed run's last point equals its
    // first. Flattened() and WithRoundCorners() rely on that.
    if (const Point start = _runs.back().points.front(); Pen() != start)
        LineTo(start);
    _runs.back().closed = true;
}

void Path::Add(const Path& other)
{
    _runs.insert(_runs.end(), other._runs.begin(), other._runs.end());
}

Point Path::Pen() const
{
    return Empty() ? Point{} : _runs.back().points.back();
}

Path Path::Transformed(const Matrix& matrix) const
{
    Path path = *this;
    for (Run& run : path._runs)
        for (Point& point : run.points)
            point = matrix * point;
    return path;
}

Path Path::Clockwise() const
{
    // Twice the signed area of all runs together. With y pointing down, a positive sum means
    // clockwise.
    double area = 0;
    for (const Polyline& line : Flattened())
        for (size_t i = 0; i < line.size(); ++i)
            area += line[i].Cross(line[(i + 1) % line.size()]);
    Path path = *this;
    // All runs turn round or none does, so a hole still runs against its outline. Reversed points
    // keep the order of start, two handles and end.
    if (area < 0)
        for (Run& run : path._runs)
            std::ranges::reverse(run.points);
    return path;
}

Path Path::WithRoundCorners(double reach) const
{
    constexpr double CIRCLE_HANDLE = 0.5523;
    Path path;
    for (const Run& run : _runs) {
        const std::vector<Point>& p = run.points;
        const size_t last = p.size() - 1;
        path.MoveTo(p[0]);
        for (size_t i = 0; i < last; i += 3) {
            // The piece after this corner. After the last piece it wraps to 0, the corner where a
            // closed run starts.
            const size_t next = (i + 3) % last;
            const Point corner = p[i + 3], in = p[i] - corner, out = p[next + 3] - corner;
            // Half of a side at most, so that the cuts at its two ends cannot overlap. A 10 by 10
            // box with reach 8 is cut by 5.
            const double cut = std::min({reach, in.Length() / 2, out.Length() / 2});
            if (!run.StraightFrom(i)) {
                path.CurveTo(p[i + 1], p[i + 2], corner);
            } else if (!run.StraightFrom(next) || (next == 0 && !run.closed) || cut <= 0) {
                // Corners stay sharp beside a curve, at the end of an open run and where a side
                // has no length to divide by.
                path.LineTo(corner);
            } else {
                const Point a = in * (cut / in.Length()), b = out * (cut / out.Length());
                path.LineTo(corner + a);
                path.CurveTo(corner + a * (1 - CIRCLE_HANDLE), corner + b * (1 - CIRCLE_HANDLE), corner + b);
                // The run began at the sharp corner that has just been cut, so its start and first
                // handle move to where the rounding ends.
                if (next == 0)
                    path._runs.back().points[0] = path._runs.back().points[1] = corner + b;
            }
        }
        path._runs.back().closed = run.closed;
    }
    return path;
}

Path Path::Thickened(double width) const
{
    const Point radius{width / 2, width / 2};
    Path path;
    for (const Polyline& line : Flattened()) {
        for (size_t i = 0; i < line.size(); ++i) {
            // A disc at each point and a box along each step overlap into round joints and ends.
            // All of them run clockwise, so overlaps add up under a nonzero fill.
            path.Add(Ellipse(line[i], radius));
            if (const Point step = i > 0 ? line[i] - line[i - 1] : Point{}; step.Length() > 0) {
                const Point side = Point{step.y, -step.x} * (radius.x / step.Length());
                path.Add(Through({line[i - 1] + side, line[i] + side, line[i] - side, line[i - 1] - side}, true));
            }
        }
    }
    return path;
}

std::vector<Polyline> Path::Flattened() const
{
    std::vector<Polyline> lines;
    for (const Run& run : _runs) {
        const std::vector<Point>& p = run.points;
        Polyline& line = lines.emplace_back(1, p[0]);
        for (size_t i = 0; i + 3 < p.size(); i += 3) {
            const int steps = run.StraightFrom(i) ? 1 : STEPS_PER_CURVE;
            for (int step = 1; step <= steps; ++step) {
                const double t = static_cast<double>(step) / steps, u = 1 - t;
                line.push_back(p[i] * (u * u * u) + p[i + 1] * (3 * u * u * t) + p[i + 2] * (3 * u * t * t) +
                               p[i + 3] * (t * t * t));
            }
        }
    }
    return lines;
}

Bounds Path::Extent() const
{
    // Measured on the chords, so a curve's bulge between two steps may reach slightly past it.
    Bounds bounds;
    for (const Polyline& line : Flattened())
        for (const Point point : line)
            bounds.Add({point, point});
    return bounds;
}

std::string Path::Data() const
{
    std::string data;
    const auto write = [&](char prefix, Point point) {
        // Whole hundredths print several times faster than fractions do.
        fmt::format_to(std::back_inserter(data), "{}{}e-2 {}e-2", prefix, std::llround(point.x * 100),
                       std::llround(point.y * 100));
    };
    for (const Run& run : _runs) {
        write('M', run.points[0]);
        for (size_t i = 0; i + 3 < run.points.size(); i += 3) {
            const bool straight = run.StraightFrom(i);
            if (!straight) {
                write('C', run.points[i + 1]);
                write(' ', run.points[i + 2]);
            }
            write(straight ? 'L' : ' ', run.points[i + 3]);
        }
        if (run.closed)
            data += 'Z';
    }
    return data;
}

} // namespace bake
