/*
 * Keeps a node's place relative to its parent and derives the world transform when it is asked
 * for. Setters mark the node and its subtree as moved; ToWorld recomputes a marked node, going up
 * to the nearest unmarked one. World setters convert into the parent's space and use the local
 * setters. The tweens drive these same setters, so a step that changes something marks the node as
 * well.
 */
#include "engine/scene/Node.h"

#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>

void Node::SetPosition(Vec2 position)
{
    if (std::exchange(_position, position) != position)
        MarkMoved();
}

void Node::SetRotation(float degrees)
{
    // Wrapped first, so 370 on a node at 10 counts as no change.
    const float wrapped = WrapDegrees(degrees);
    if (std::exchange(_rotation, wrapped) != wrapped)
        MarkMoved();
}

void Node::SetScale(Vec2 scale)
{
    if (std::exchange(_scale, scale) != scale)
        MarkMoved();
}

void Node::MarkMoved()
{
    // A node is only ever brought up to date after its parents, so under a marked one all are marked.
    if (std::exchange(_moved, true))
        return;
    for (const auto& child : _children)
        child->MarkMoved();
}

const Affine& Node::ToWorld() const
{
    // Asking the parent also brings it up to date, which keeps up the rule that MarkMoved relies
    // on. Position is virtual, so a box's anchors enter here.
    if (std::exchange(_moved, false)) {
        const Affine local = Affine::From(Position(), _rotation, _scale);
        _toWorld = _parent ? _parent->ToWorld() * local : local;
    }
    return _toWorld;
}

void Node::SetWorldPosition(Vec2 position)
{
    SetPosition(_parent ? _parent->ToLocal(position) : position);
}

float Node::WorldRotation() const
{
    return WrapDegrees(_rotation + (_parent ? _parent->WorldRotation() : 0));
}

void Node::SetWorldRotation(float degrees)
{
    SetRotation(degrees - (_parent ? _parent->WorldRotation() : 0));
}

Vec2 Node::WorldScale() const
{
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Tween Node::TweenPosition(Vec2 to, float seconds, Ease ease)
{
    return Tween::Property(*this, &Node::Position, &Node::SetPosition, to, seconds, ease);
}

Tween Node::TweenX(float to, float seconds, Ease ease)
{
    return Tween::Axis(*this, &Node::Position, &Node::SetPosition, 0, to, seconds, ease);
}

Tween Node::TweenY(float to, float seconds, Ease ease)
{
    return Tween::Axis(*this, &Node::Position, &Node::SetPosition, 1, to, seconds, ease);
}

Tween Node::TweenWorldPosition(Vec2 to, float seconds, Ease ease)
{
    return Tween::Property(*this, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds, ease);
}

Tween Node::TweenScale(Vec2 to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return _scale; }, [this](Vec2 scale) { SetScale(scale); }, to, seconds, ease);
}

Tween Node::TweenRotation(float to, float seconds, Ease ease)
{
    // From 350 to 10 the start becomes 10 - 20 = -10, so the tween turns 20 degrees forward
    // instead of 340 back.
    const auto nearestStart = [this, to] { return to - SignedDegrees(to - _rotation); };
    return Tween::Property(
        *this, nearestStart, [this](float degrees) { SetRotation(degrees); }, to, seconds, ease);
}

Tween Node::TweenSpin(float to, float seconds, Ease ease)
{
    return Tween::Property(*this, &Node::Rotation, &Node::SetRotation, to, seconds, ease);
}

Tween Node::PunchScale(Vec2 amount, float seconds, int swingsPerSecond, float elasticity)
{
    // With a single swing the only peak would be the final 0 and nothing would move.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(swingsPerSecond) * seconds));
    // Where each swing ends: out, back, out again, ever less far.
    const auto peak = [=](int swing) {
        if (swing < 0 || swing >= swings - 1)
            return 0.0f;
        // Five swings at elasticity 1 peak at 1, -0.8, 0.6, -0.4 and 0.
        return (1 - static_cast<float>(swing) / static_cast<float>(swings)) * (swing % 2 ? -elasticity : 1);
    };
    return Tween::Make(*this, seconds, Ease::Linear, [=, this]() -> Tween::Step {
        return [=, this, rest = _scale](float t) {
            float swing = 0;
            // The whole part picks the swing and the fraction is the way through it: with 5
            // swings, t 0.5 is 2.5, half the time from -0.8 to 0.6. At t 1 both peaks are 0, which
            // is rest.
            const float part = Eased(Ease::OutQuad, std::modf(t * static_cast<float>(swings), &swing));
            SetScale(rest + amount * Lerp(peak(static_cast<int>(swing) - 1), peak(static_cast<int>(swing)), part));
        };
    });
}

Tween Node::TweenWorldPath(std::vector<Vec2> points, float seconds, Ease ease)
{
    return Tween::Make(*this, seconds, ease, [this, points = std::move(points)]() mutable -> Tween::Step {
        // The start is read when the step is made. The points then move into the path, so this
        // function has them for one call.
        points.insert(points.begin(), WorldPosition());
        return [this, path = Path(std::move(points))](float t) { SetWorldPosition(path.At(t)); };
    });
}
