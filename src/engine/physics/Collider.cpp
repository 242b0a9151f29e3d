/*
 * Gives each kind of collider its shape and registers it with the physics world while enabled. A
 * subclass supplies the shape before its offset, and ShapeIn carries that into the wanted space.
 * Boxes and polygons without authored measures take theirs from the node's sprite.
 */
#include "engine/physics/Collider.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"

void PhysicsMaterial::Describe(Fields& fields)
{
    fields("friction", friction)("bounce", bounce);
}

Shape Collider::ShapeIn(const Affine& space) const
{
    // The offset applies first, so it turns and scales with the node.
    return ShapeBeforeOffset().Transformed(space * Affine::From(offset));
}

Shape Collider::WorldShape() const
{
    return ShapeIn(GetNode().ToWorld());
}

void Collider::Describe(Fields& fields)
{
    fields("offset", offset)("material", material)("trigger", trigger)("pressable", pressable);
}

void Collider::OnEnable()
{
    PerRun<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable()
{
    PerRun<PhysicsWorld>().Remove(*this);
}

Shape Collider::SpriteRectangle() const
{
    const auto renderer = GetNode().Get<SpriteRenderer>();
    // Without a renderer the shape is empty.
    return renderer ? Shape::OfRect(renderer->LocalBounds()) : Shape();
}

void BoxCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("size", size);
}

Shape BoxCollider::ShapeBeforeOffset() const
{
    // A size of (2, 1) spans (-1, -0.5) to (1, 0.5), centred before the offset.
    return size ? Shape::OfRect({*size * -0.5f, *size * 0.5f}) : SpriteRectangle();
}

void CircleCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("radius", radius);
}

void PolygonCollider::Describe(Fields& fields)
{
    Collider::Describe(fields);
    fields("points", points);
}

Shape PolygonCollider::ShapeBeforeOffset() const
{
    // Authored points form a single outline and take precedence over the sprite's.
    std::vector<Polygon> outlines = points.empty() ? SpriteOutlines() : std::vector<Polygon>(1, points);
    if (outlines.empty())
        return SpriteRectangle();
    // The shape is rebuilt only when the outlines differ from the last ones, which also catches a
    // changed sprite or pixel size.
    if (outlines != _outlines) {
        _outlines = std::move(outlines);
        _shape = Shape::OfOutlines(_outlines);
    }
    return _shape;
}

std::vector<Polygon> PolygonCollider::SpriteOutlines() const
{
    const auto renderer = GetNode().Get<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite())
        return {};
    const float pixelSize = renderer->PixelSize();
    // This is a copy, so scaling the corners leaves the sprite's own outline alone.
    std::vector<Polygon> outlines = renderer->GetSprite()->Outline();
    for (Polygon& outline : outlines)
        for (Vec2& corner : outline)
            corner *= pixelSize;
    return outlines;
}
