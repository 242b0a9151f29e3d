/*
 * Runs a step in a fixed order: simulate, move the nodes, look for trigger overlaps, and then let
 * Meetings call the listeners. The lists hold plain pointers, so a body or collider has to be
 * removed before its memory goes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Body.h"

#include <algorithm>

void PhysicsWorld::Remove(Body& body)
{
    std::erase(_bodies, &body);
}

void PhysicsWorld::Remove(Collider& collider)
{
    std::erase(_colliders, &collider);
    // The collider is off the list before its exits are told, so a listener that searches the
    // colliders does not find it.
    _meetings.EndAllOf(collider);
}

void PhysicsWorld::Step()
{
    std::vector<Meeting> found;
    if (_bodies.empty()) {
        _simulation.reset();
    } else {
        if (!_simulation)
            _simulation.emplace();
        found = _simulation->Step(_bodies, _colliders, velocityIterations);
        // Triggers and listeners see the step's own outcome, not a blend.
        ShowBodies(1);
    }
    FindOverlaps(found);
    // This comes last because listeners may add or remove colliders, which would break the loops
    // over the lists.
    _meetings.Update(found);
}

void PhysicsWorld::ShowBodies(float stepFraction)
{
    for (Body* body : _bodies)
        body->Show(stepFraction);
}

// Tested directly, because Box2D raises nothing between shapes that have no dynamic body.
void PhysicsWorld::FindOverlaps(std::vector<Meeting>& found) const
{
    // Without a trigger no pair could count, so no shape is worked out.
    if (std::ranges::none_of(_colliders, &Collider::trigger))
        return;

    std::vector<Shape> shapes;
    for (Collider* collider : _colliders) {
        Shape shape = collider->WorldShape();
        // Every collider adds a shape, even an empty one, so shapes[i] belongs to _colliders[i].
        // Looking only at earlier ones tests a pair once: for three colliders, 0-1, 0-2 and 1-2.
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            Collider* earlier = _colliders[i];
            if ((earlier->trigger || collider->trigger) && &earlier->GetNode() != &collider->GetNode() &&
                shapes[i].Overlaps(shape))
                found.push_back({earlier, collider, true});
        }
        shapes.push_back(std::move(shape));
    }
}
