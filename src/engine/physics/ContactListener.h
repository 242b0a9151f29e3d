#pragma once

class Collider;

// For a component that wants to hear what its node's colliders meet: derive from this as well.
// Both sides are told, after the step; a collider that is disabled, deactivated or destroyed exits at once.
// A listener may destroy anything, itself included.
class ContactListener {
public:
    // Two solid colliders, at least one of them on a dynamic body.
    virtual void OnContactEnter(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

    // Two colliders, at least one of them a trigger. Neither needs a body.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    virtual ~ContactListener() = default;
};
