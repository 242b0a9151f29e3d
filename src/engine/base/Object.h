#pragma once

#include <concepts>
#include <memory>

// Tells whether an object still stands, also after its memory is gone.
using Lifeline = std::shared_ptr<const bool>;

// Anything that handles, callbacks and tweens can be tied to.
// Nodes and components are objects; any other class that owns callbacks may be one too.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Expire(); }

    bool IsAlive() const { return *_alive; }
    Lifeline GetLifeline() const { return _alive; }

    // Ends the tweens that have this very object as their target, without completing them.
    void KillTweens() const;

protected:
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyRef();

// A handle that owns nothing and reads as none once its object is destroyed.
// Using it anyway throws. A forward declaration of T is enough to hold one.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object), _lifeline(object ? object->GetLifeline() : nullptr) {}
    Ref(T& object) : Ref(&object) {}

    template <typename U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _lifeline && *_lifeline ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!Get())
            ThrowEmptyRef();
        return _object;
    }

    // None unless the object is a U.
    template <typename U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* _object = nullptr;
    Lifeline _lifeline;
};
