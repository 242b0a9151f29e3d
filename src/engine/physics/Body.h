#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

enum class BodyType { Dynamic, Static };

// Lets physics move its node, with the node's colliders as its shape. It weighs 1, whatever their size.
// Code may still place the node, and moving, turning or scaling a parent carries it along.
class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;

    // In world units a second. A static body has none.
    Vec2 Velocity() const { return type == BodyType::Dynamic ? _velocity : Vec2(0); }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    // Acts on the centre of mass during the next step only.
    void AddForce(Vec2 force) { _force += force; }

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Simulation;

    // In the parent's space, which is how a parent comes to carry the body.
    struct Pose {
        Vec2 position{0};
        float rotation = 0;
    };

    bool IsMoving() const;
    // A step starts from the returned world transform, and ends with a world position and direction of the x axis.
    Affine BeginStep();
    void EndStep(Vec2 position, Vec2 xAxis);
    void Show(float stepFraction);

    const Affine& ParentToWorld() const;
    void AdoptOutsideMoves();
    void Halt();

    Vec2 _velocity{0};
    Vec2 _force{0};
    float _spin = 0;
    // The node shows a blend of the last two steps, since frames and steps do not keep time with each other.
    Pose _previous, _current, _shown;
};
