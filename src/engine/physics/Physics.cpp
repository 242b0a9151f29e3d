/*
 * Finds the pressable colliders that are in front, and hands the other calls on to the current
 * run's PhysicsWorld. Both searches rank colliders by Depth, which is worked out anew from the
 * node at every comparison, so nothing has to be kept up to date between calls.
 */
#include "engine/physics/Physics.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace {

// Where a node is in the order of drawing: the greater is in front.
struct Depth {
    explicit Depth(Node& node)
    {
        // The last camera that sees the layer counts, plus one: if those at 0 and 2 see it, this
        // is 3. Zero is left for a node that no camera sees.
        const auto& cameras = Camera::OnScreen();
        for (std::size_t i = 0; i < cameras.size(); ++i)
            if (cameras[i]->SeenLayers() & node.Layer())
                camera = i + 1;

        const auto drawable = node.Get<Drawable>();
        sorting = drawable ? drawable->GetSorting().Key() : Sorting().Key();

        // Inserting at the front makes the path read from the root down. Paths compare like words,
        // so {0, 2} is behind {1}, and a parent {1} is behind its child {1, 0}.
        for (Ref<Node> step = node; step->Parent(); step = step->Parent())
            treePath.insert(treePath.begin(), step->SiblingIndex());
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted <=>
    auto operator<=>(const Depth&) const = default;

    // The comparison takes the fields in this order: the tree matters only where camera and
    // sorting are equal.
    std::size_t camera = 0;
    SortKey sorting;
    std::vector<int> treePath;
};

} // namespace

std::vector<Ref<Collider>> Physics::Pressables()
{
    std::vector<Ref<Collider>> pressables;
    for (Collider* collider : PerRun<PhysicsWorld>().Colliders())
        if (collider->pressable)
            pressables.emplace_back(collider);
    // Being stable, the sort leaves colliders of equal depth, such as two on one node, in the
    // order they became active.
    std::ranges::stable_sort(pressables, std::greater(),
                             [](const auto& collider) { return Depth(collider->GetNode()); });
    return pressables;
}

Ref<Collider> Physics::PressableAt(Vec2 worldPoint, LayerMask layers)
{
    Collider* topmost = nullptr;
    for (Collider* collider : PerRun<PhysicsWorld>().Colliders()) {
        Node& node = collider->GetNode();
        // Depth walks up the tree, so it comes after the other tests. A tie keeps the earlier
        // collider, which is also the one Pressables lists first.
        if (collider->pressable && (node.Layer() & layers) && collider->WorldShape().Contains(worldPoint) &&
            (!topmost || Depth(node) > Depth(topmost->GetNode())))
            topmost = collider;
    }
    return topmost;
}

void Physics::SetVelocityIterations(int count)
{
    PerRun<PhysicsWorld>().velocityIterations = std::max(count, 1);
}

void Physics::Step()
{
    PerRun<PhysicsWorld>().Step();
}

void Physics::ShowBodies()
{
    PerRun<PhysicsWorld>().ShowBodies(Time::PhysicsStepFraction());
}

void Physics::ForgetContacts()
{
    PerRun<PhysicsWorld>().ForgetMeetings();
}
