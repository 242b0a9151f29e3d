#pragma once

#include "engine/content/Template.h"

namespace ProjectCore::Scripts::UI::Manager {

// Which holder a copy made without a parent goes under.
enum class PoolType { ParticleEffects, PlainObjects, None };

// Keeps spent copies of templates for reuse, in one pool per template name.
// The pools belong to the run; the component only provides the holders.
class ObjectPoolManager : public Component {
public:
    // A reused copy stays under the parent that it was first made under.
    static Ref<Node> SpawnObject(const Template& objectToSpawn, const Ref<Node>& parentTransform);
    static Ref<Node> SpawnObject(const Template& objectToSpawn, Vec2 spawnPosition, float spawnRotation,
                                 PoolType poolType = PoolType::None);
    static void ReturnObjectToPool(Node& obj);

    static Ref<Node> SetParentObject(PoolType poolType);

protected:
    void OnCreate() override;
};

} // namespace ProjectCore::Scripts::UI::Manager

using ProjectCore::Scripts::UI::Manager::ObjectPoolManager;
