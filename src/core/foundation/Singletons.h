#pragma once

#include "core/foundation/Namespaces.h"
#include "engine/base/Names.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Scene.h"

namespace detail {

template <typename T>
struct SingletonSlot {
    Ref<T> instance;
    bool isQuit = false;

    const Ref<T>& Find()
    {
        if (!instance)
            instance = Scene::Find<T>();
        return instance;
    }

    const Ref<T>& FindOrCreate(std::string_view prefix = {}, std::string_view suffix = {})
    {
        if (!Find())
            instance = Node::Create(std::string(prefix).append(TypeName(typeid(T))).append(suffix))->template Add<T>();
        return instance;
    }
};

} // namespace detail

// The base of a manager that the scene holds one of. The first to be created is the instance; none is ever made.
// A manager with an OnCreate of its own calls this one first.
template <typename T>
class KSingleton : public Component {
public:
    static Ref<T> Instance() { return PerRun<detail::SingletonSlot<T>>().Find(); }

protected:
    void OnCreate() override
    {
        if (Ref<T>& instance = PerRun<detail::SingletonSlot<T>>().instance; !instance)
            instance = static_cast<T*>(this);
    }
};

// The base of a component that makes itself on first use when the scene has none.
template <typename T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return PerRun<detail::SingletonSlot<T>>().FindOrCreate("_SingleBehaviour_<", ">"); }
};

namespace KestovaSDK {

// The base of a service's front. It makes itself on first use, but never again once one has been destroyed,
// so that nothing comes back to life while the game shuts down.
template <typename T>
class KS_Singleton : public Component {
public:
    static Ref<T> Instance() { return Slot().isQuit ? Ref<T>() : Slot().FindOrCreate(); }
    static bool Exists() { return static_cast<bool>(Slot().instance); }
    static void Reset() { Slot().instance = {}; }

protected:
    void OnDestroy() override { Slot().isQuit = true; }

private:
    static auto& Slot() { return PerRun<::detail::SingletonSlot<T>>(); }
};

} // namespace KestovaSDK
