/*
 * Keeps a Box2D body for each node that has a body or solid collider, and carries state there and
 * back at every step. Twins are matched to the nodes first, then loaded, then the world runs, and
 * the dynamic ones are stored before the contacts are read. Velocity and place are written anew
 * each time, but Box2D bodies and fixtures stay until their shape, material or kind changes.
 */
#include "engine/physics/Simulation.h"

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace {

constexpr int POSITION_ITERATIONS = 3;
constexpr float SPIN_DAMPING = 0.05f;
constexpr float MIN_INERTIA = 0.01f;

b2Vec2 ToBox2D(Vec2 v)
{
    return {v.x, v.y};
}

Vec2 FromBox2D(b2Vec2 v)
{
    return {v.x, v.y};
}

// A mass of 1, spread evenly over the body's fixtures.
b2MassData UnitMassOf(const b2Body& body)
{
    // With a density of 1 a piece's mass is its area, so dividing the sums by the whole area
    // scales the mass to 1. Two equal pieces centred at x = 0 and x = 2 give a centre of 1.
    float area = 0;
    b2MassData total{.mass = 1, .center = {0, 0}, .I = 0};
    for (const b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        area += piece.mass;
        total.center += piece.mass * piece.center;
        total.I += piece.I;
    }
    if (area > 0) {
        total.center *= 1 / area;
        // This inertia is about the body's origin. Box2D subtracts the squared distance to the
        // centre of mass and asserts that something is left, which the lower bound ensures.
        // Without any area the inertia stays 0, and Box2D then lets no torque turn the body.
        total.I = std::max(total.I / area, total.center.LengthSquared() + MIN_INERTIA);
    }
    return total;
}

Collider* ColliderOf(b2Fixture* fixture)
{
    // Box2D keeps user data as an integer.
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

bool Simulation::Part::operator==(const Part& other) const
{
    // Shapes are compared with some tolerance, or the rounding in a turning node's stretch would
    // cause a rebuild at nearly every step.
    return collider == other.collider && material == other.material && shape.Resembles(other.shape);
}

Simulation::Simulation() : _world(std::make_unique<b2World>(b2Vec2(0, -Physics::GRAVITY)))
{
    // A sleeping body would not notice its parent tilting, and there are only ever a few.
    _world->SetAllowSleeping(false);
}

// Defined here because destroying the world needs the full b2World type, which the header only
// declares.
Simulation::~Simulation() = default;

std::vector<Meeting> Simulation::Step(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders,
                                      int velocityIterations)
{
    MatchTwins(bodies, colliders);
    for (Twin& twin : _twins)
        Load(twin);
    _world->Step(Time::PHYSICS_STEP, velocityIterations, POSITION_ITERATIONS);
    for (const Twin& twin : _twins)
        Store(twin);
    return Contacts();
}

void Simulation::MatchTwins(const std::vector<Body*>& bodies, const std::vector<Collider*>& colliders)
{
    // Pointers from the last step may be stale, so they are cleared and gathered again. A twin
    // that gets neither a body nor a collider back is dropped below.
    for (Twin& twin : _twins) {
        twin.body = nullptr;
        twin.colliders.clear();
    }
    for (Body* body : bodies)
        TwinOf(body->GetNode()).body = body;
    for (Collider* collider : colliders)
        if (!collider->trigger)
            TwinOf(collider->GetNode()).colliders.push_back(collider);

    // A twin has only a plain pointer to its Box2D body, so erasing the twin alone would leave
    // that body in the world as an unseen wall.
    std::erase_if(_twins, [this](const Twin& twin) {
        const bool unused = !twin.body && twin.colliders.empty();
        if (unused)
            _world->DestroyBody(twin.box2d);
        return unused;
    });
}

Simulation::Twin& Simulation::TwinOf(Node& node)
{
    // The reference holds only until another twin is added, which may move the vector's contents;
    // callers use it at once.
    const auto found = std::ranges::find(_twins, &node, [](const Twin& twin) { return twin.node.Get(); });
    return found != _twins.end() ? *found : _twins.emplace_back(Twin{node});
}

// Walls and bodies are put in place rather than driven there: a cup and its contents that a parent moves together
// arrive together, however far they jump, and no speed comes of it.
void Simulation::Load(Twin& twin)
{
    const Affine toWorld = twin.body ? twin.body->BeginStep() : twin.node->ToWorld();
    // The x axis alone gives the angle. If it is (0, 2), the angle is a quarter turn, and the
    // stretch keeps (2, 0), the doubled width without the turn.
    const float radians = std::atan2(toWorld.xAxis.y, toWorld.xAxis.x);
    // Box2D bodies only move and turn, so scale and mirroring go into their shapes.
    const Affine stretch = Affine::From(Vec2(0), -radians / RADIANS_PER_DEGREE) * Affine{toWorld.xAxis, toWorld.yAxis};

    std::vector<Part> parts;
    for (Collider* collider : twin.colliders)
        parts.push_back({collider, collider->ShapeIn(stretch), collider->material});
    const bool dynamic = twin.body && twin.body->IsMoving();
    // A new twin has no Box2D body, so that is tested before its type is asked for. The stored
    // parts are those last built, so slow changes add up against them until they exceed the
    // tolerance. Rebuilding only then matters because it throws away the contacts that Box2D
    // carries from step to step.
    if (!twin.box2d || parts != twin.parts || dynamic != (twin.box2d->GetType() == b2_dynamicBody)) {
        twin.parts = std::move(parts);
        Rebuild(twin, dynamic);
    }

    twin.box2d->SetTransform(ToBox2D(toWorld.origin), radians);
    if (dynamic) {
        twin.box2d->SetGravityScale(twin.body->gravityScale);
        twin.box2d->SetLinearVelocity(ToBox2D(twin.body->_velocity));
        twin.box2d->SetAngularVelocity(twin.body->_spin);
        // Box2D clears forces after a step, so a lasting force has to be applied at each one.
        twin.box2d->ApplyForceToCenter(ToBox2D(twin.body->_force), true);
    }
}

void Simulation::Rebuild(Twin& twin, bool dynamic)
{
    // This destroys the body's fixtures and contacts too.
    if (twin.box2d)
        _world->DestroyBody(twin.box2d);
    b2BodyDef body;
    body.type = dynamic ? b2_dynamicBody : b2_staticBody;
    body.angularDamping = SPIN_DAMPING;
    twin.box2d = _world->CreateBody(&body);

    for (const Part& part : twin.parts) {
        b2FixtureDef fixture;
        // Box2D takes the square root of the two frictions' product, which a single negative one
        // would turn into NaN.
        fixture.friction = std::max(part.material.friction, 0.0f);
        fixture.restitution = part.material.bounce;
        // ColliderOf reads this back when contacts are collected. All pieces of a collider carry
        // the same pointer.
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(part.collider);
        part.shape.ForEachPiece([&](const b2Shape& piece) {
            // CreateFixture clones the shape, so pointing at one that lasts only for this call is
            // enough.
            fixture.shape = &piece;
            twin.box2d->CreateFixture(&fixture);
        });
    }
    // The mass is worked out from the fixtures, so they must exist by now. Box2D ignores it for a
    // static body.
    const b2MassData mass = UnitMassOf(*twin.box2d);
    twin.box2d->SetMassData(&mass);
}

void Simulation::Store(const Twin& twin)
{
    // A static twin may have no Body at all, and Box2D has not moved it.
    if (twin.box2d->GetType() != b2_dynamicBody)
        return;
    twin.body->_velocity = FromBox2D(twin.box2d->GetLinearVelocity());
    twin.body->_spin = twin.box2d->GetAngularVelocity();
    // Hands over the body's origin, not its centre of mass, and its rotation as a unit vector.
    twin.body->EndStep(FromBox2D(twin.box2d->GetPosition()), FromBox2D(twin.box2d->GetTransform().q.GetXAxis()));
}

std::vector<Meeting> Simulation::Contacts() const
{
    std::vector<Meeting> contacts;
    // Box2D also lists pairs whose bounding boxes merely overlap, hence the touching test.
    // Colliders of several pieces can give the same pair more than once, which Meetings::Update
    // allows.
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext())
        if (contact->IsTouching())
            contacts.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), false});
    return contacts;
}
