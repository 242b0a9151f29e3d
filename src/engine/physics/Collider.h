#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

#include <optional>

// How a surface slides and bounces. Of two that meet, the frictions are averaged geometrically and the larger bounce
// holds.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounce = 0;

    void Describe(Fields& fields);
    bool operator==(const PhysicsMaterial&) const = default;
};

// An area that follows its node's place, rotation and scale. Every field may change at any time.
// It moves with a Body on the same node; without one it is a wall to bodies, unless it is a trigger.
class Collider : public Component {
public:
    Vec2 offset{0};
    PhysicsMaterial material;
    // A trigger stops nothing, and reports every other collider that overlaps it (see ContactListener).
    bool trigger = false;
    // Only a pressable collider is found under the finger.
    bool pressable = false;

    // `space` is where the node's own space is taken to be.
    Shape ShapeIn(const Affine& space) const;
    Shape WorldShape() const;
    Rect WorldBounds() const { return WorldShape().Bounds(); }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Empty unless the node has a SpriteRenderer that shows something.
    Shape SpriteRectangle() const;

private:
    virtual Shape ShapeBeforeOffset() const = 0;
};

// A rectangle around the node's origin.
// Without a size it is the rectangle of whichever sprite the node shows.
class BoxCollider : public Collider {
public:
    std::optional<Vec2> size;

    void Describe(Fields& fields) override;

private:
    Shape ShapeBeforeOffset() const override;
};

// A circle around the node's origin.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;

private:
    Shape ShapeBeforeOffset() const override { return Shape::OfCircle(Vec2(0), radius); }
};

// The outline of whichever sprite the node shows, hollows included; a sprite baked without one counts as its rectangle.
// Given points, it is the polygon through them instead.
class PolygonCollider : public Collider {
public:
    Polygon points;

    void Describe(Fields& fields) override;

private:
    Shape ShapeBeforeOffset() const override;
    std::vector<Polygon> SpriteOutlines() const;

    // Splitting an outline into convex pieces is too slow to repeat at every step.
    mutable std::vector<Polygon> _outlines;
    mutable Shape _shape;
};
