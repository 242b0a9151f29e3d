#pragma once

#include "engine/physics/Polygon.h"

#include <functional>

class b2Shape;

// The area that a collider covers: convex pieces, or a circle.
// It never holds a piece too small to simulate, so a shape scaled to nothing is simply empty.
class Shape {
public:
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

    // Each piece, or the circle, as the physics library takes it.
    void ForEachPiece(const std::function<void(const b2Shape&)>& visit) const;

private:
    bool IsCircle() const { return _radius > 0; }
    void AddPiece(const Polygon& corners);

    // Counter-clockwise.
    std::vector<Polygon> _pieces;
    Vec2 _center{0};
    float _radius = 0;
};
