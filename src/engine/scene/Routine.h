#pragma once

#include "engine/tween/Tween.h"

#include <coroutine>
#include <exception>
#include <utility>

struct RoutineState;
class Wait;

// Code that runs over several frames: a coroutine that `Component::Start` runs at once, up to its first wait.
// It can `co_await` a Wait, a Tween or another Routine. Take parameters by value, and never make one of a lambda
// that captures: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    // Awaiting a routine runs it as part of the caller.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) const;
    void await_resume() const;

    // For the engine: the two moments of a frame at which routines go on.
    static void ResumeDue();
    static void ResumeAtFrameEnd();

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

// What a routine waits for.
// A wait in seconds lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);
    static Wait NextFrame();
    static Wait FrameEnd();

    // These two do not wait at all for what has already happened.
    static Wait Until(std::function<bool()> condition);
    static Wait For(const Tween& tween);

    bool await_ready() const;
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend struct RoutineState;
    enum class Kind { Scaled, Real, FrameEnd, Condition, Tween };
    explicit Wait(Kind kind, double due = 0);

    Kind _kind;
    double _due;
    int _frame;
    std::function<bool()> _condition;
    Tween _tween;
};

inline Wait operator co_await(const Tween& tween)
{
    return Wait::For(tween);
}

// A handle to a started routine. Dropping it leaves the routine running.
class RoutineHandle {
public:
    static RoutineHandle Start(Routine routine, const Object& owner, std::vector<RoutineHandle>& ownersRoutines);

    // A routine that stops itself still runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RoutineState> _state;
};
