/*
 * Turns the solid parts of a bitmap into polygons. TraceOutlines scans row by row for top edges
 * not yet walked, Walk follows the pixel edges from there back to the start, and Simplify reduces
 * the loop to a few corners. All walks share the flags in topsSeen, which keep an edge from
 * starting a second loop. Points are pixel corners with y pointing down, so an outer edge runs
 * clockwise.
 */
#include "bake/art/Trace.h"

#include <array>

namespace bake {

namespace {

constexpr size_t MAX_CORNERS = 40;
constexpr double TOLERANCE = 1.5;
constexpr double MIN_AREA = 64;

bool Solid(const Bitmap& bitmap, int x, int y)
{
    // Outside counts as clear, so an island touching the border still has an edge to walk there.
    return x >= 0 && y >= 0 && x < bitmap.Width() && y < bitmap.Height() && bitmap.At(x, y).a >= 128;
}

// Walks along pixel edges with the solid side on the right, from the top left corner of a solid pixel.
Polyline Walk(const Bitmap& bitmap, int startX, int startY, std::vector<bool>& topsSeen)
{
    // For east, south, west and north: the step, and the pixel ahead on the right.
    constexpr std::array<int, 4> STEP_X = {1, 0, -1, 0}, STEP_Y = {0, 1, 0, -1};
    constexpr std::array<int, 4> RIGHT_X = {0, -1, -1, 0}, RIGHT_Y = {0, 0, -1, -1};
    Polyline loop;
    int x = startX, y = startY, heading = 0;
    do {
        loop.push_back({static_cast<double>(x), static_cast<double>(y)});
        if (heading == 0)
            topsSeen[static_cast<size_t>(y) * bitmap.Width() + x] = true;
        x += STEP_X[heading];
        y += STEP_Y[heading];
        const int left = (heading + 3) % 4;
        // Trying the right turn first keeps pixels that meet only at a corner apart. A lone pixel
        // at (0, 0) gives (0, 0), (1, 0), (1, 1), (0, 1).
        if (!Solid(bitmap, x + RIGHT_X[heading], y + RIGHT_Y[heading]))
            heading = (heading + 1) % 4;
        else if (Solid(bitmap, x + RIGHT_X[left], y + RIGHT_Y[left]))
            heading = left;
    } while (x != startX || y != startY || heading != 0);
    return loop;
}

double SignedArea(const Polyline& loop)
{
    double area = 0;
    for (size_t i = 0; i < loop.size(); ++i)
        area += loop[i].Cross(loop[(i + 1) % loop.size()]) / 2;
    return area;
}

double DistanceToSegment(Point point, Point from, Point to)
{
    const Point along = to - from, offset = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    // Both ends are the same point in Simplify's first round; t = 0 then measures the distance to
    // that point.
    const double t = squared > 0 ? std::clamp((offset.x * along.x + offset.y * along.y) / squared, 0.0, 1.0) : 0;
    return (offset - along * t).Length();
}

// Keeps adding the point that lies farthest from the polygon so far.
Polyline Simplify(Polyline loop)
{
    loop.push_back(loop.front());
    std::vector<size_t> kept = {0, loop.size() - 1};
    // The last kept point repeats the first, so at most 41 kept points make 40 corners.
    while (kept.size() <= MAX_CORNERS) {
        double worst = TOLERANCE;
        size_t worstPoint = 0;
        for (size_t side = 0; side + 1 < kept.size(); ++side) {
            for (size_t i = kept[side] + 1; i < kept[side + 1]; ++i) {
                if (const double distance = DistanceToSegment(loop[i], loop[kept[side]], loop[kept[side + 1]]);
                    distance > worst) {
                    worst = distance;
                    worstPoint = i;
                }
            }
        }
        // Point 0 is kept from the start and never measured, so 0 can stand for "none is far
        // enough off".
        if (worstPoint == 0)
            break;
        kept.insert(std::ranges::lower_bound(kept, worstPoint), worstPoint);
    }
    Polyline corners;
    for (size_t i = 0; i + 1 < kept.size(); ++i)
        corners.push_back(loop[kept[i]]);
    return corners;
}

} // namespace

// A strip of 64 by 1 pixels passes MIN_AREA but is still dropped: all its points lie within
// TOLERANCE of its diagonal, which leaves two corners.
std::vector<Polyline> TraceOutlines(const Bitmap& bitmap)
{
    std::vector<Polyline> outlines;
    std::vector<bool> topsSeen(static_cast<size_t>(bitmap.Width()) * bitmap.Height());
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (!Solid(bitmap, x, y) || Solid(bitmap, x, y - 1) ||
                topsSeen[static_cast<size_t>(y) * bitmap.Width() + x])
                continue;
            // A hole is walked the other way round, so its area is negative.
            if (const Polyline loop = Walk(bitmap, x, y, topsSeen); SignedArea(loop) >= MIN_AREA)
                if (Polyline corners = Simplify(loop); corners.size() >= 3)
                    outlines.push_back(std::move(corners));
        }
    }
    return outlines;
}

} // namespace bake
