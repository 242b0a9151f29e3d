/*
 * Translates between a node's pose in its parent's space and the world space of a physics step.
 * BeginStep hands out the world transform, EndStep takes the result back, and Show places the node
 * between the last two poses. Both BeginStep and Show first adopt any move made from outside.
 */
#include "engine/physics/Body.h"

#include "engine/base/PerRun.h"
#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace {

// Under a parent that has shrunk to less, the walls around a body vanish and one step would fling it far away.
constexpr float MIN_PARENT_SCALE = 0.1f;

} // namespace

void Body::Describe(Fields& fields)
{
    fields("type", type)("gravityScale", gravityScale);
}

void Body::OnEnable()
{
    _previous = _current = _shown = {GetNode().Position(), GetNode().Rotation()};
    PerRun<PhysicsWorld>().Add(*this);
}

void Body::OnDisable()
{
    Halt();
    PerRun<PhysicsWorld>().Remove(*this);
}

bool Body::IsMoving() const
{
    // The determinant scales areas, hence the squared limit of 0.01, and a mirrored parent makes
    // it negative.
    return type == BodyType::Dynamic && std::abs(ParentToWorld().Determinant()) >= MIN_PARENT_SCALE * MIN_PARENT_SCALE;
}

Affine Body::BeginStep()
{
    // This must precede Halt, which returns to the shown pose and would otherwise undo an outside
    // move.
    AdoptOutsideMoves();
    if (!IsMoving())
        Halt();
    _previous = _current;
    return ParentToWorld() * Affine::From(_current.position, _current.rotation, GetNode().Scale());
}

void Body::EndStep(Vec2 position, Vec2 xAxis)
{
    const Affine toParent = ParentToWorld().Inverse();
    // A negative x scale turns the world axis around, so it is turned back before the angle is
    // taken.
    const Vec2 direction = toParent.Vector(GetNode().Scale().x < 0 ? -xAxis : xAxis);
    _current = {toParent.Point(position), std::atan2(direction.y, direction.x) / RADIANS_PER_DEGREE};
    _force = Vec2(0);
}

void Body::Show(float stepFraction)
{
    AdoptOutsideMoves();
    if (!IsMoving())
        return;
    Node& node = GetNode();
    node.SetPosition(_previous.position + (_current.position - _previous.position) * stepFraction);
    // Angles from atan2 wrap, so a turn from 179 to -179 degrees has a raw difference of -358.
    node.SetRotation(_previous.rotation + SignedDegrees(_current.rotation - _previous.rotation) * stepFraction);
    // Reading back what the node holds keeps the exact comparisons in AdoptOutsideMoves from
    // mistaking this placement for an outside move.
    _shown = {node.Position(), node.Rotation()};
}

const Affine& Body::ParentToWorld() const
{
    return GetNode().Parent()->ToWorld();
}

void Body::AdoptOutsideMoves()
{
    const Node& node = GetNode();
    // Setting all three poses makes the node jump there without a blend. The velocity stays.
    if (node.Position() != _shown.position)
        _previous.position = _current.position = _shown.position = node.Position();
    if (node.Rotation() != _shown.rotation)
        _previous.rotation = _current.rotation = _shown.rotation = node.Rotation();
}

void Body::Halt()
{
    _velocity = _force = Vec2(0);
    _spin = 0;
    _previous = _current = _shown;
}
