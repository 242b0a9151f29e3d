#pragma once

#include "engine/scene/Node.h"

// The tree of everything that exists, and the running of its components' hooks.
// Hooks run in the order in which the components became active.
class Scene {
public:
    Scene();

    static Node& Root();
    static int NodeCount();

    // Replaces everything in the tree with "scenes/<name>.yaml" at the start of the next frame.
    static void Load(std::string name);
    static const std::string& Name();

    template <typename T>
    static Ref<T> Find()
    {
        return Root().GetInChildren<T>();
    }

    template <typename T>
    static std::vector<Ref<T>> FindAll()
    {
        return Root().GetAllInChildren<T>();
    }

    static std::vector<Ref<Component>> ActiveComponents();

    // For the engine: the scene's share of a frame and of the application's life.
    static void SwitchIfAsked();
    static void RunPhysicsHooks();
    static void RunFirstFrameHooks();
    static void RunFrameHooks();
    static void RunAnimateHooks();
    static void RunLateHooks();
    static void FreeDestroyed();
    static void Pause(bool paused);
    static void Quit();
    static void Clear();

private:
    friend class Component;
    friend class Node;

    static Scene& Current();
    void RunOnActive(Component::Hook hook, bool evenBeforeFirstFrame = false);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void CloseGaps();

    std::unique_ptr<Node> _root;
    std::string _name;
    std::string _nextName;
    // A component that stops being active leaves a gap, so the list can change while it is walked.
    std::vector<Component*> _active;
    std::vector<std::unique_ptr<Node>> _destroyedNodes;
    std::vector<std::unique_ptr<Component>> _removedComponents;
};
