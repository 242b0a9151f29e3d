/*
 * Reuses nodes instead of making new ones, with one waiting list for each template name. Spawning
 * takes the oldest waiting copy or instantiates one, then activates it; returning deactivates it
 * and puts it at the back of its list. Templates that share a name share a list, so their names
 * must differ.
 */
#include "core/pool/ObjectPoolManager.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <map>

namespace ProjectCore::Scripts::UI::Manager {

namespace {

constexpr std::string_view CLONE_SUFFIX = "(Clone)";

struct Pools {
    // The copies waiting for reuse, oldest first.
    std::map<std::string, std::vector<Ref<Node>>> inactiveObjects;
    Ref<Node> particleHolder;
    Ref<Node> objectHolder;
};

// An inactive copy: a waiting one, or else a new one under `parent`.
Ref<Node> Obtain(const Template& source, const Ref<Node>& parent)
{
    // Looking up with [] also creates the list, which is how a later return knows that the name is
    // pooled.
    auto& waiting = PerRun<Pools>().inactiveObjects[source.Name()];
    // Copies die with the screen that they were made under.
    std::erase(waiting, Ref<Node>());
    // Only a new copy is put under `parent`; a reused one stays where it was.
    if (waiting.empty())
        return source.InstantiateInactive(parent);
    Ref<Node> copy = waiting.front();
    waiting.erase(waiting.begin());
    return copy;
}

} // namespace

Ref<Node> ObjectPoolManager::SpawnObject(const Template& objectToSpawn, const Ref<Node>& parentTransform)
{
    Ref<Node> copy = Obtain(objectToSpawn, parentTransform);
    copy->SetActive(true);
    return copy;
}

Ref<Node> ObjectPoolManager::SpawnObject(const Template& objectToSpawn, Vec2 spawnPosition, float spawnRotation,
                                         PoolType poolType)
{
    Ref<Node> copy = Obtain(objectToSpawn, SetParentObject(poolType));
    // Placed while still inactive, so that it never appears at its former spot.
    copy->SetWorldPosition(spawnPosition);
    copy->SetWorldRotation(spawnRotation);
    copy->SetActive(true);
    return copy;
}

void ObjectPoolManager::ReturnObjectToPool(Node& obj)
{
    auto& pools = PerRun<Pools>().inactiveObjects;
    const std::string& name = obj.Name();
    // "Coin(Clone)" belongs to the list "Coin". A node renamed after spawning is not recognised,
    // and stays active.
    const auto pool =
        name.ends_with(CLONE_SUFFIX) ? pools.find(name.substr(0, name.size() - CLONE_SUFFIX.size())) : pools.end();
    if (pool == pools.end()) {
        Log::Warning("Trying to release an object that is not pooled: {}", name);
        return;
    }
    obj.SetActive(false);
    // A second return of the same node must not list it twice, or two spawns would share it.
    if (std::ranges::count(pool->second, Ref<Node>(obj)) == 0)
        pool->second.emplace_back(obj);
}

Ref<Node> ObjectPoolManager::SetParentObject(PoolType poolType)
{
    switch (poolType) {
        case PoolType::ParticleEffects: return PerRun<Pools>().particleHolder;
        case PoolType::PlainObjects: return PerRun<Pools>().objectHolder;
        case PoolType::None: break;
    }
    return {};
}

void ObjectPoolManager::OnCreate()
{
    // The holders are empty references until this has run.
    const Ref<Node> holder = Node::Create("Pooled Objects");
    PerRun<Pools>().particleHolder = Node::Create("Particle Effects", holder);
    PerRun<Pools>().objectHolder = Node::Create("GameObjects", holder);
}

} // namespace ProjectCore::Scripts::UI::Manager
