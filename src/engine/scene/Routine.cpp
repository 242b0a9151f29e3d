/*
 * Drives coroutines across frames. RoutineHandle::Start wraps a coroutine in a RoutineState, puts
 * it on a shared list and runs it to its first wait. Suspending on a Wait records the innermost
 * frame and the wait in that state, and ResumeDue and ResumeAtFrameEnd later walk the list and
 * resume what is due. Nested routines share the outermost one's state, so one Stop ends the whole
 * chain. Stop only sets a flag; the list lets go of the state in the sweep after a pass.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Names.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"

#include <string>

// A started routine: the outermost coroutine, the innermost one that is waiting, and what for.
struct RoutineState {
    RoutineState(Routine routine, const Object& owner)
        : outermost(std::move(routine)), waiting(outermost._frame), ownerType(typeid(owner))
    {
        outermost._frame.promise().state = this;
    }

    Routine outermost;
    std::coroutine_handle<> waiting;
    Wait wait = Wait::NextFrame();
    // Kept apart from the owner, so a failure can be named without touching it.
    const std::type_info& ownerType;
    bool stopped = false;

    bool WaitsForFrameEnd() const { return wait._kind == Wait::Kind::FrameEnd; }

    void Resume()
    {
        // Runs until the next wait or the end. A Stop during this time does not interrupt it.
        waiting.resume();
        if (outermost._frame.done()) {
            stopped = true;
            // Rethrows what escaped the coroutine, for Guarded to log.
            outermost.await_resume();
        }
    }

    void ResumeIfDue()
    {
        if (IsDue())
            Resume();
    }

    bool IsDue()
    {
        // A timed wait made in this frame is not due until a later one, even for zero seconds.
        const bool framePassed = Time::Frame() > wait._frame;
        switch (wait._kind) {
            case Wait::Kind::Scaled: return framePassed && Time::Now() + Time::TOLERANCE >= wait._due;
            case Wait::Kind::Real: return framePassed && Time::RealNow() + Time::TOLERANCE >= wait._due;
            case Wait::Kind::FrameEnd: return true;
            case Wait::Kind::Condition: return wait._condition();
            // A tween that is neither running nor completed ends the routine: it is not resumed,
            // and the sweep takes it.
            case Wait::Kind::Tween: stopped = !wait._tween.IsRunning() && !wait._tween.HasCompleted(); break;
        }
        return wait._tween.HasCompleted();
    }

    void Guarded(void (RoutineState::*step)())
    {
        try {
            (this->*step)();
        } catch (...) {
            stopped = true;
            LogCaughtException("a routine of " + std::string(TypeName(ownerType)));
        }
    }
};

namespace {

// Stopped routines are only swept between passes, never while one of them may still be on the stack.
struct RunningRoutines {
    std::vector<std::shared_ptr<RoutineState>> list;

    void Resume(bool atFrameEnd)
    {
        // By index up to the count at the start: a routine may start others, which wait for the next pass.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0, count = list.size(); i < count; ++i)
            if (RoutineState& routine = *list[i]; !routine.stopped && routine.WaitsForFrameEnd() == atFrameEnd)
                routine.Guarded(&RoutineState::ResumeIfDue);
        std::erase_if(list, [](const auto& routine) { return routine->stopped; });
    }
};

} // namespace

Routine::~Routine()
{
    // Also destroys the locals in the frame, with any inner Routine among them.
    if (_frame)
        _frame.destroy();
}

Routine::Frame Routine::await_suspend(Frame caller) const
{
    // The inner routine shares the outermost one's state, and returning its frame starts it at
    // once.
    _frame.promise().state = caller.promise().state;
    _frame.promise().caller = caller;
    return _frame;
}

void Routine::await_resume() const
{
    // A failure inside surfaces at the co_await of the caller, and so on outwards.
    if (const auto& failure = _frame.promise().failure)
        std::rethrow_exception(failure);
}

void Routine::ResumeDue()
{
    PerRun<RunningRoutines>().Resume(false);
}

void Routine::ResumeAtFrameEnd()
{
    PerRun<RunningRoutines>().Resume(true);
}

Wait::Wait(Kind kind, double due) : _kind(kind), _due(due), _frame(Time::Frame()) {}

Wait Wait::Seconds(float seconds)
{
    return Wait(Kind::Scaled, Time::Now() + (seconds > 0 ? seconds : 0));
}

Wait Wait::RealSeconds(float seconds)
{
    return Wait(Kind::Real, Time::RealNow() + (seconds > 0 ? seconds : 0));
}

Wait Wait::NextFrame()
{
    return RealSeconds(0);
}

Wait Wait::FrameEnd()
{
    return Wait(Kind::FrameEnd);
}

Wait Wait::Until(std::function<bool()> condition)
{
    Wait wait(Kind::Condition);
    wait._condition = std::move(condition);
    return wait;
}

Wait Wait::For(const Tween& tween)
{
    Wait wait(Kind::Tween);
    wait._tween = tween;
    return wait;
}

bool Wait::await_ready() const
{
    // A condition that already holds or a tween already completed lets the routine go on without a
    // pause.
    return _kind == Kind::Condition ? _condition() : _tween.HasCompleted();
}

void Wait::await_suspend(Routine::Frame frame) const
{
    RoutineState& routine = *frame.promise().state;
    routine.waiting = frame;
    routine.wait = *this;
}

RoutineHandle RoutineHandle::Start(Routine routine, const Object& owner, std::vector<RoutineHandle>& ownersRoutines)
{
    const auto state = std::make_shared<RoutineState>(std::move(routine), owner);
    PerRun<RunningRoutines>().list.push_back(state);

    // Listed before it runs, so that it can be stopped from inside its own first stretch.
    RoutineHandle handle;
    handle._state = state;
    // Drops finished handles, so the owner's list does not grow with each timer.
    std::erase_if(ownersRoutines, [](const RoutineHandle& other) { return !other.IsRunning(); });
    ownersRoutines.push_back(handle);

    state->Guarded(&RoutineState::Resume);
    return handle;
}

void RoutineHandle::Stop() const
{
    if (const auto state = _state.lock())
        state->stopped = true;
}

bool RoutineHandle::IsRunning() const
{
    // The running list owns the state and handles only watch it, so a swept routine reads as not
    // running.
    const auto state = _state.lock();
    return state && !state->stopped;
}
