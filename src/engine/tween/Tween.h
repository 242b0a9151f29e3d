#pragma once

#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/tween/Ease.h"

struct TweenState;

// A handle to a change over time. The change runs by itself, dies with its target, and can be awaited in a routine.
// Targets make their own (`node->TweenScale(...)`); options chain onto the result.
class Tween {
public:
    static constexpr int FOREVER = -1;

    // `begin` runs when the delay ends, reads the start value, and returns what applies each eased step.
    using Step = std::function<void(float)>;
    static Tween Make(const Object& target, float seconds, Ease ease, std::function<Step()> begin);

    // The getter and setter are either both lambdas or both members of the target.
    template <typename Target, typename T, typename Getter, typename Setter>
    static Tween Property(Target& target, Getter get, Setter set, T to, float seconds, Ease ease)
    {
        if constexpr (std::is_member_function_pointer_v<Getter>) {
            const auto getMember = [&target, get] { return (target.*get)(); };
            const auto setMember = [&target, set](T value) { (target.*set)(value); };
            return Property(target, getMember, setMember, to, seconds, ease);
        } else {
            return Make(target, seconds, ease,
                        [=]() -> Step { return [=, from = T(get())](float t) { set(Lerp(from, to, t)); }; });
        }
    }

    // One coordinate (0 or 1) of a vector member, leaving the other free for other tweens.
    template <typename Target>
    static Tween Axis(Target& target, Vec2 (Target::*get)() const, void (Target::*set)(Vec2), int axis, float to,
                      float seconds, Ease ease)
    {
        const auto getAxis = [=, &target] { return (target.*get)()[axis]; };
        const auto setAxis = [=, &target](float value) {
            Vec2 whole = (target.*get)();
            whole[axis] = value;
            (target.*set)(whole);
        };
        return Property(target, getAxis, setAxis, to, seconds, ease);
    }

    template <typename T, typename Setter>
    static Tween Value(const Object& target, T from, T to, float seconds, Ease ease, Setter set)
    {
        return Property(
            target, [from] { return from; }, set, to, seconds, ease);
    }

    // A count of loops includes the first pass; a yoyo plays every other pass backwards.
    Tween Delay(float seconds) const;
    Tween Loop(int count = FOREVER) const;
    Tween Yoyo(int count = FOREVER) const;
    Tween Unscaled() const;

    // Each takes an Action, or the owner and function that make one.
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    Tween OnStart(auto* owner, auto function) const { return OnStart({owner, std::move(function)}); }
    Tween OnUpdate(auto* owner, auto function) const { return OnUpdate({owner, std::move(function)}); }
    Tween OnComplete(auto* owner, auto function) const { return OnComplete({owner, std::move(function)}); }

    bool IsRunning() const;
    bool HasCompleted() const;

    // For the engine.
    static void UpdateAll();
    static int RunningCount();

private:
    friend class Sequence;

    template <typename T>
    Tween Set(T TweenState::*option, std::type_identity_t<T> value) const;

    std::shared_ptr<TweenState> _state;
};

// Tweens, pauses and calls laid out on one timeline, which is then delayed, looped or killed as one tween.
// A tween that joins a sequence belongs to it, and keeps the start value that it read on the first pass.
class Sequence : public Tween {
public:
    explicit Sequence(const Object& target);

    // After everything so far.
    Sequence& Then(const Tween& tween);
    Sequence& Pause(float seconds);
    Sequence& Call(Action action);

    // Alongside the entry added last.
    Sequence& With(const Tween& tween);

private:
    float _lastStart = 0;
};
