#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Meetings.h"

class b2Body;
class b2World;
class Body;

// The Box2D world, which mirrors the nodes that have a body or a solid collider.
// The components hold the truth and are read before every step, so nothing needs to report its changes.
class Simulation {
public:
    Simulation();
    ~Simulation();

    // Returns the pairs of colliders that touch afterwards.
    std::vector<Meeting> Step(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders,
                              int velocityIterations);

private:
    // A solid collider, in its Box2D body's space.
    struct Part {
        Collider* collider;
        Shape shape;
        PhysicsMaterial material;

        bool operator==(const Part& other) const;
    };

    // One node's counterpart in the world.
    struct Twin {
        Ref<Node> node;
        b2Body* box2d = nullptr;
        std::vector<Part> parts;

        // What the node has at this step.
        Body* body = nullptr;
        std::vector<Collider*> colliders;
    };

    void MatchTwins(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders);
    Twin& TwinOf(Node& node);
    void Load(Twin& twin);
    void Rebuild(Twin& twin, bool dynamic);
    static void Store(const Twin& twin);
    std::vector<Meeting> Contacts() const;

    std::unique_ptr<b2World> _world;
    std::vector<Twin> _twins;
};
