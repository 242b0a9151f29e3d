/*
 * Keeps the node tree and the list of active components, and walks that list for one hook at a
 * time. During a walk the slots stay put: a component that leaves turns its slot to null, and
 * FreeDestroyed closes the gaps once the destroyed nodes and components have had their farewell.
 * Load only notes a name; SwitchIfAsked acts on it later, building the new tree before it clears
 * the old one.
 */
#include "engine/scene/Scene.h"

#include "engine/base/PerRun.h"
#include "engine/content/Template.h"

namespace {

// The node itself is not counted: two children, one of which has three of its own, give 2 + 3 = 5.
int CountDescendants(const Node& node)
{
    int count = node.ChildCount();
    for (int i = 0; i < node.ChildCount(); ++i)
        count += CountDescendants(node.Child(i));
    return count;
}

} // namespace

Scene::Scene() : _root(std::make_unique<Node>("Root"))
{
    _root->_activeInTree = true;
}

Scene& Scene::Current()
{
    return PerRun<Scene>();
}

Node& Scene::Root()
{
    return *Current()._root;
}

int Scene::NodeCount()
{
    return CountDescendants(Root());
}

// A second call before the switch replaces the first, and an empty name takes the request back.
void Scene::Load(std::string name)
{
    Current()._nextName = std::move(name);
}

const std::string& Scene::Name()
{
    return Current()._name;
}

std::vector<Ref<Component>> Scene::ActiveComponents()
{
    std::vector<Ref<Component>> components;
    for (Component* component : Current()._active)
        if (component)
            components.emplace_back(component);
    return components;
}

void Scene::SwitchIfAsked()
{
    // Taken out before the work starts, so a scene that fails to load is not tried again on the
    // next frame.
    const std::string name = std::exchange(Current()._nextName, {});
    if (name.empty())
        return;
    try {
        // Built first, so that a broken file leaves the old scene standing.
        std::unique_ptr<Node> tree = Template(Content::ReadDocument("scenes", name), name).Build();
        Clear();
        // Set between the two steps: farewells run by Clear still see the old name, and whatever
        // the launch runs sees the new one.
        Current()._name = name;
        Node::Launch(std::move(tree), {});
    } catch (...) {
        LogCaughtException("the scene " + name);
    }
}

void Scene::RunPhysicsHooks()
{
    Current().RunOnActive(&Component::OnPhysicsStep);
}

void Scene::RunFirstFrameHooks()
{
    // Walks to the growing end: what these hooks activate starts in the same frame.
    const auto& active = Current()._active;
    // The mark is set before the hook runs, so it stands however the hook ends. An index survives
    // the list moving in memory as it grows, which an iterator would not.
    for (std::size_t i = 0; i < active.size(); ++i) // NOLINT(modernize-loop-convert)
        if (active[i] && !std::exchange(active[i]->_hadFirstFrame, true))
            active[i]->Run(&Component::OnFirstFrame);
}

void Scene::RunFrameHooks()
{
    Current().RunOnActive(&Component::OnFrame);
}

void Scene::RunAnimateHooks()
{
    // Also on what has only just been shown, which must be posed before it is drawn.
    Current().RunOnActive(&Component::OnAnimate, true);
}

void Scene::RunLateHooks()
{
    Current().RunOnActive(&Component::OnLateFrame, true);
}

void Scene::RunOnActive(Component::Hook hook, bool evenBeforeFirstFrame)
{
    // By index up to the count at the start: a hook may add components, which wait for the next pass.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = _active.size(); i < count; ++i)
        if (Component* component = _active[i]; component && (component->_hadFirstFrame || evenBeforeFirstFrame))
            component->Run(hook);
}

void Scene::FreeDestroyed()
{
    Scene& scene = Current();
    const auto sayFarewell = [](Component& component) {
        if (component._created)
            component.Run(&Component::OnDestroy);
    };

    // Kept whole until every OnDestroy has run, since those may destroy more.
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<std::unique_ptr<Component>> components;
    // Each round takes the lists away before walking them. What an OnDestroy destroys then lands
    // in fresh lists for the next round, and not in the one being walked.
    while (!scene._removedComponents.empty() || !scene._destroyedNodes.empty()) {
        for (auto& component : std::exchange(scene._removedComponents, {}))
            sayFarewell(*components.emplace_back(std::move(component)));
        for (auto& node : std::exchange(scene._destroyedNodes, {}))
            nodes.emplace_back(std::move(node))->ForEachComponent(sayFarewell);
    }
    scene.CloseGaps();
}

void Scene::Pause(bool paused)
{
    // Works on a copy made of Refs, since a hook may destroy components further on; each Ref is
    // tested just before its call. One failing hook does not keep the rest from hearing of the
    // pause.
    for (const Ref<Component>& component : ActiveComponents()) {
        try {
            if (component)
                component->OnPause(paused);
        } catch (...) {
            LogCaughtException("a pause hook");
        }
    }
}

void Scene::Quit()
{
    Current().RunOnActive(&Component::OnQuit, true);
}

void Scene::Clear()
{
    // The loop relies on Destroy taking the child off the root at once.
    while (Root().ChildCount() > 0)
        Root().Child(Root().ChildCount() - 1).Destroy();
    FreeDestroyed();
}

void Scene::Activate(Component& component)
{
    component._activeSlot = static_cast<int>(_active.size());
    _active.push_back(&component);
}

void Scene::Deactivate(Component& component)
{
    _active[component._activeSlot] = nullptr;
}

// Must not run during a walk, which would then skip components. Order is kept: [A, null, B]
// becomes [A, B], and B's slot goes from 2 to 1, so that Deactivate still finds it.
void Scene::CloseGaps()
{
    if (std::erase(_active, nullptr) == 0)
        return;
    for (int slot = 0; Component * component : _active)
        component->_activeSlot = slot++;
}
