#pragma once

#include "engine/physics/Simulation.h"

// The active bodies and colliders of one run of the game, in the order they became active.
// A step moves the bodies, finds what meets, and only then tells the listeners.
class PhysicsWorld {
public:
    int velocityIterations = 8;

    void Add(Body& body) { _bodies.push_back(&body); }
    void Remove(Body& body);
    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider);
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    void Step();
    void ShowBodies(float stepFraction);
    void ForgetMeetings() { _meetings = {}; }

private:
    void FindOverlaps(std::vector<Meeting>& found) const;

    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    // Only while there are bodies.
    std::optional<Simulation> _simulation;
    Meetings _meetings;
};
