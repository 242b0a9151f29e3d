/*
 * Builds shapes, transforms them and tests them against points and each other. Polygons enter
 * through AddPiece, which cleans up corners and winding and drops tiny pieces, so the other
 * methods can rely on counter-clockwise convex pieces. ForEachPiece turns the result into Box2D
 * shapes, for the overlap test here and for the fixtures of Simulation.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <glm/common.hpp>

#include <algorithm>

namespace {

// Box2D asserts on anything much smaller.
constexpr float MIN_LENGTH = b2_linearSlop;
constexpr float MIN_AREA = 1e-4f;

// A length: how far apart two corners may be and still count as equal, and how far outside an edge
// a point may lie.
constexpr float ROUNDING = 1e-3f;

// Both shapes of an overlap test are already in the same space, so neither needs moving.
const b2Transform IN_PLACE(b2Vec2(0, 0), b2Rot(0));

// Filled in by hand: the piece is convex already, and Box2D's own hull builder asserts on thin ones.
b2PolygonShape ToBox2D(const Polygon& piece)
{
    // Box2D's arrays hold b2_maxPolygonVertices corners, which is why OfOutlines splits with that
    // limit.
    b2PolygonShape shape;
    shape.m_count = static_cast<int>(piece.size());
    for (int i = 0; i < shape.m_count; ++i) {
        const Vec2 edge = piece[(i + 1) % shape.m_count] - piece[i];
        shape.m_vertices[i].Set(piece[i].x, piece[i].y);
        // The edge turned clockwise points outwards, as the piece runs counter-clockwise: a bottom
        // edge (1, 0) gives (0, -1).
        shape.m_normals[i].Set(edge.y, -edge.x);
        shape.m_normals[i].Normalize();
        shape.m_centroid += 1.0f / shape.m_count * shape.m_vertices[i];
    }
    return shape;
}

bool IsNear(Vec2 a, Vec2 b)
{
    return Distance(a, b) < ROUNDING;
}

} // namespace

Shape Shape::OfRect(const Rect& rect)
{
    Shape shape;
    shape.AddPiece({rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}});
    return shape;
}

Shape Shape::OfCircle(Vec2 center, float radius)
{
    Shape shape;
    shape._center = center;
    // A radius that is too small or negative becomes 0, which IsCircle takes for no circle.
    shape._radius = radius >= MIN_LENGTH ? radius : 0;
    return shape;
}

Shape Shape::OfOutlines(const std::vector<Polygon>& outlines)
{
    Shape shape;
    for (const Polygon& outline : outlines)
        for (const Polygon& piece : SplitConvex(outline, b2_maxPolygonVertices))
            shape.AddPiece(piece);
    return shape;
}

Shape Shape::Transformed(const Affine& transform) const
{
    if (transform.Determinant() == 0)
        return {};
    // Scaled by 2 and 3, a radius of 0.5 becomes 1.5.
    if (IsCircle())
        return OfCircle(transform.Point(_center), _radius * std::max(Length(transform.xAxis), Length(transform.yAxis)));

    Shape shape;
    for (Polygon piece : _pieces) {
        for (Vec2& corner : piece)
            corner = transform.Point(corner);
        // Going through AddPiece again restores the winding after mirroring and drops what has
        // shrunk too far.
        shape.AddPiece(piece);
    }
    return shape;
}

Rect Shape::Bounds() const
{
    // A polygon shape leaves _center at the origin, which may lie far outside it, so the bounds
    // must grow from a real corner. An empty shape gives a rectangle without size.
    const Vec2 start = _pieces.empty() ? _center : _pieces[0][0];
    Rect bounds{start - _radius, start + _radius};
    for (const Polygon& piece : _pieces)
        for (const Vec2 corner : piece)
            bounds = {glm::min(bounds.min, corner), glm::max(bounds.max, corner)};
    return bounds;
}

bool Shape::Contains(Vec2 point) const
{
    if (IsCircle())
        return Distance(point, _center) <= _radius;
    // With some slack, or a point on the seam of two pieces might be in neither.
    return std::any_of(_pieces.begin(), _pieces.end(), [&](const Polygon& piece) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 next = piece[(i + 1) % piece.size()];
            // Turn divided by the edge's length is the distance from the edge's line, negative
            // outside. For an edge of length 2 the limit is -0.002.
            if (Turn(piece[i], next, point) < -ROUNDING * Distance(piece[i], next))
                return false;
        }
        return true;
    });
}

bool Shape::Overlaps(const Shape& other) const
{
    bool overlaps = false;
    ForEachPiece([&](const b2Shape& mine) {
        other.ForEachPiece([&](const b2Shape& theirs) {
            overlaps = overlaps || b2TestOverlap(&mine, 0, &theirs, 0, IN_PLACE, IN_PLACE);
        });
    });
    return overlaps;
}

bool Shape::Resembles(const Shape& other) const
{
    // Corners are compared in order, so the same polygon listed from another starting corner does
    // not match.
    const auto samePiece = [](const Polygon& a, const Polygon& b) { return std::ranges::equal(a, b, IsNear); };
    return IsNear(_center, other._center) && std::abs(_radius - other._radius) < ROUNDING &&
           std::ranges::equal(_pieces, other._pieces, samePiece);
}

// The Box2D shape lasts only for the call, so a visitor has to copy what it wants to keep.
void Shape::ForEachPiece(const std::function<void(const b2Shape&)>& visit) const
{
    if (IsCircle()) {
        b2CircleShape circle;
        circle.m_p.Set(_center.x, _center.y);
        circle.m_radius = _radius;
        visit(circle);
    }
    for (const Polygon& piece : _pieces)
        visit(ToBox2D(piece));
}

void Shape::AddPiece(const Polygon& corners)
{
    Polygon piece;
    // The first corner is checked as well as the previous one, because the outline closes and its
    // end may repeat its start.
    for (const Vec2 corner : corners)
        if (piece.empty() || std::min(Distance(corner, piece.back()), Distance(corner, piece.front())) >= MIN_LENGTH)
            piece.push_back(corner);

    const float area = SignedArea(piece);
    if (area < 0)
        std::reverse(piece.begin(), piece.end());
    if (std::abs(area) >= MIN_AREA)
        _pieces.push_back(std::move(piece));
}
