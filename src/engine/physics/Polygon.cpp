/*
 * Splits an outline into convex pieces by cutting off one corner at a time and merging each
 * triangle with earlier pieces where the result stays convex and within the corner limit.
 * SplitConvex first makes the outline counter-clockwise, because the helpers take a left turn to
 * be a convex corner.
 */
#include "engine/physics/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Compared with Turn, which is twice a triangle's area, so this is an area and not an angle.
constexpr float STRAIGHT = 1e-6f;

// One corner of a polygon with its two neighbours.
struct Corner {
    Corner(const Polygon& polygon, std::size_t index)
        : before(polygon[(index + polygon.size() - 1) % polygon.size()]), at(polygon[index]),
          after(polygon[(index + 1) % polygon.size()])
    {
    }

    float Bend() const { return Turn(before, at, after); }

    bool Encloses(Vec2 p) const
    {
        // Points are skipped by value, so a corner that occurs twice in the outline does not block
        // its own ear. A point on the cut counts as enclosed.
        return p != before && p != at && p != after && Turn(before, at, p) >= -STRAIGHT &&
               Turn(at, after, p) >= -STRAIGHT && Turn(after, before, p) >= -STRAIGHT;
    }

    Vec2 before, at, after;
};

// The corner to cut off next: a straight one, or else the ear with the shortest cut, which avoids slivers.
// An outline that crosses itself may have neither, and loses its first corner.
std::size_t BestEar(const Polygon& outline)
{
    std::size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Corner corner(outline, i);
        if (std::abs(corner.Bend()) <= STRAIGHT)
            return i;
        const float cut = Distance(corner.before, corner.after);
        if (corner.Bend() > 0 && cut < shortest &&
            std::none_of(outline.begin(), outline.end(), [&](Vec2 p) { return corner.Encloses(p); })) {
            best = i;
            shortest = cut;
        }
    }
    return best;
}

bool IsConvex(const Polygon& polygon)
{
    for (std::size_t i = 0; i < polygon.size(); ++i)
        if (Corner(polygon, i).Bend() < 0)
            return false;
    return true;
}

// Grows `piece` by a neighbour that shares an edge with it, if it stays convex.
bool Absorb(Polygon& piece, const Polygon& neighbour)
{
    // Both polygons run counter-clockwise, so they pass along a shared edge in opposite
    // directions: one's step into the corner is the other's step out of it.
    for (std::size_t i = 0; i < piece.size(); ++i) {
        for (std::size_t j = 0; j < neighbour.size(); ++j) {
            if (piece[i] != neighbour[j] || Corner(piece, i).before != Corner(neighbour, j).after)
                continue;
            Polygon joined = piece;
            // Inserts the neighbour's corners other than the two shared ones, last first, always
            // at the same place. With four corners and j = 0 it inserts 3 and then 2, which leaves
            // 2, 3 ahead of piece[i].
            for (std::size_t k = neighbour.size() - 1; k >= 2; --k)
                joined.insert(joined.begin() + i, neighbour[(j + k) % neighbour.size()]);
            if (!IsConvex(joined))
                return false;
            piece = std::move(joined);
            return true;
        }
    }
    return false;
}

} // namespace

float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    // For (0, 0), (1, 0), (1, 1) this is 1 * 1 - 0 * 1 = 1, twice the area of that triangle.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

float SignedArea(const Polygon& polygon)
{
    float area = 0;
    // Adds up a fan of triangles from the first corner; fewer than three corners give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += Turn(polygon[0], polygon[i - 1], polygon[i]) / 2;
    return area;
}

std::vector<Polygon> SplitConvex(Polygon outline, std::size_t maxCorners)
{
    if (SignedArea(outline) < 0)
        std::reverse(outline.begin(), outline.end());

    std::vector<Polygon> pieces;
    // Every round removes one corner, even when it yields no piece, so the loop ends.
    while (outline.size() >= 3) {
        const std::size_t index = BestEar(outline);
        // Corner holds copies of the points, so it outlives the erasure below.
        const Corner ear(outline, index);
        outline.erase(outline.begin() + index);
        if (ear.Bend() <= STRAIGHT)
            continue;

        Polygon piece{ear.before, ear.at, ear.after};
        for (auto other = pieces.begin(); other != pieces.end();) {
            // The shared edge's two corners are counted in both: a triangle and a quadrilateral
            // make 3 + 4 - 2 = 5.
            const bool fits = piece.size() + other->size() - 2 <= maxCorners;
            other = fits && Absorb(piece, *other) ? pieces.erase(other) : other + 1;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
