/*
 * Finds the listeners of a node by casting its components, and keeps references to them for later
 * calls. Each reference is checked again just before its call, since an earlier listener may have
 * destroyed or disabled a later one.
 */
#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/PointerListeners.h"

// The components of one node that were listening, for presses or for drags, at some moment.
// Telling them is safe whatever they destroy.
template <typename Listener>
class Listeners {
public:
    using Hook = void (Listener::*)(const PointerEvent&);

    // The node is stored only along with a listener, so a set node means that the list is not
    // empty.
    static Listeners On(Node& node)
    {
        Listeners found;
        for (const auto& component : node.Components()) {
            const auto* listener = dynamic_cast<const Listener*>(component.get());
            if (listener && component->IsActive() && IsListening(*listener)) {
                found._node = node;
                found._components.emplace_back(component.get());
            }
        }
        return found;
    }

    // Those of the node, or else of its nearest ancestor that has any.
    static Listeners Nearest(Ref<Node> node)
    {
        // A node whose listeners are all inactive or refusing is passed over, and its parent gets
        // the chance.
        for (; node; node = node->Parent())
            if (Listeners found = On(*node))
                return found;
        return {};
    }

    explicit operator bool() const { return static_cast<bool>(_node); }
    const Ref<Node>& GetNode() const { return _node; }
    const std::vector<Ref<Component>>& Components() const { return _components; }

    void TellActive(Hook hook, const PointerEvent& event) const
    {
        for (const Ref<Component>& component : _components)
            if (component && component->IsActive())
                Tell(*component, hook, event);
    }

    // For endings such as a release: a component disabled midway must still hear them.
    void TellAll(Hook hook, const PointerEvent& event) const
    {
        for (const Ref<Component>& component : _components)
            if (component)
                Tell(*component, hook, event);
    }

private:
    static bool IsListening(const PressListener& listener) { return listener.TakesPresses(); }
    static bool IsListening(const DragListener& listener) { return listener.TakesDrags(); }

    static void Tell(Component& component, Hook hook, const PointerEvent& event)
    {
        // Caught for each component, so one that throws does not keep the rest from being told.
        try {
            (dynamic_cast<Listener&>(component).*hook)(event);
        } catch (...) {
            LogCaughtException("a pointer event");
        }
    }

    Ref<Node> _node;
    std::vector<Ref<Component>> _components;
};

using PressListeners = Listeners<PressListener>;
using DragListeners = Listeners<DragListener>;
