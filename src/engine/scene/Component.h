#pragma once

#include "engine/scene/Routine.h"

#include <string_view>

class Box;
class Fields;
class Node;

// One behaviour of a node. It lists the fields that content may set, and overrides the hooks it needs.
// It is active while it is enabled and its node is active in the tree.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }
    // Throws unless the node is a Box.
    Box& GetBox() const;
    std::string_view GetTypeName() const;

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActive() const { return _active; }

    // The node's own switch, which is what screens mostly want of a component.
    void SetNodeActive(bool active) const;
    bool IsNodeActive() const;

    // Takes this component off its node.
    void Remove();

    // Routines do not start on an inactive node, and end when the node is deactivated or destroyed.
    RoutineHandle Start(Routine routine);
    void StopRoutines();

    // Timers, made of routines. With nothing to wait for they run the action at once.
    RoutineHandle After(float seconds, Action action);
    RoutineHandle AfterRealTime(float seconds, Action action);
    RoutineHandle AfterFrameEnds(int count, Action action);

    // Lists what templates can set and what a clone copies: `fields("speed", speed)("icon", icon);`
    virtual void Describe(Fields&) {}

protected:
    // Once, with every reference bound, active or not. Then as the component becomes and stops being active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // At the end of the frame in which it was destroyed; handles to it and its node already read as none.
    virtual void OnDestroy() {}

    // While active, in the order of a frame.
    virtual void OnPhysicsStep() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAnimate() {}
    virtual void OnLateFrame() {}

    // While active, as the application goes to the background, comes back and ends.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;
    using Hook = void (Component::*)();
    using Factory = std::unique_ptr<Component> (*)();

    void Run(Hook hook);
    void RefreshActive();

    Node* _node = nullptr;
    Factory _factory = nullptr;
    std::vector<RoutineHandle> _routines;
    int _activeSlot = -1;
    bool _enabled = true;
    bool _created = false;
    bool _awake = false;
    bool _active = false;
    bool _hadFirstFrame = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

template <typename T>
std::unique_ptr<Component> MakeComponent()
{
    return std::make_unique<T>();
}
