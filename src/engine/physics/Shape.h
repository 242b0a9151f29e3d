#pragma once

#include "engine/base/Math.h"

#include <vector>

using Polygon = std::vector<Vec2>;

// The area that a collider covers: convex pieces, or a circle.
// It never holds a piece too small to simulate, so a shape scaled to nothing is simply empty.
class Shape {
public:
    static constexpr std::size_t MAX_PIECE_CORNERS = 8;

    static Shape OfRect(const Rect& rect);
    static Shape OfCircle(Vec2 center, float radius);
    // Closed outlines of either winding, convex or not.
    static Shape OfOutlines(const std::vector<Polygon>& outlines);

    // A circle stays a circle, and takes the larger of the two scales.
    Shape Transformed(const Affine& transform) const;

    bool IsEmpty() const { return _pieces.empty() && !IsCircle(); }
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
    bool Overlaps(const Shape& other) const;
    // The same but for rounding.
    bool Resembles(const Shape& other) const;

    // Pieces wind counter-clockwise.
    const std::vector<Polygon>& Pieces() const { return _pieces; }
    bool IsCircle() const { return _radius > 0; }
    Vec2 Center() const { return _center; }
    float Radius() const { return _radius; }

private:
    void AddPiece(const Polygon& corners);

    std::vector<Polygon> _pieces;
    Vec2 _center{0};
    float _radius = 0;
};
