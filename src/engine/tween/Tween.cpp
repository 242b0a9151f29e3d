/*
 * Moves tweens on frame by frame. `Make` puts a shared state on the run's list, the option methods
 * write into it, and `UpdateAll` advances the states that run on their own, then drops the ended
 * ones. `Advance` counts time and passes, and `Seek` shows one moment of a pass. A sequence is a
 * state with entries: seeking it seeks its parts, which no longer advance by themselves.
 */
#include "engine/tween/Tween.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <utility>

// A tween or a sequence: a timeline of one pass, and how far the passes have come.
struct TweenState {
    struct Entry {
        float start;
        std::shared_ptr<TweenState> tween;
        bool passed = false;
    };

    const Object* target = nullptr;
    Lifeline lifeline;
    std::function<Tween::Step()> begin;
    Tween::Step step;
    std::vector<Entry> entries;
    Action onStart, onUpdate, onComplete;

    float length = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    // The count is compared with `==` after each pass, so with 0 or less a tween that has a length
    // repeats until it is ended.
    int loops = 1;
    bool yoyo = false;
    bool unscaled = false;

    // Counts the delay at first, then the time within the current pass.
    double passTime = 0;
    float position = 0;
    int pass = 0;
    bool begun = false;
    bool inSequence = false;
    bool ended = false;
    bool completed = false;

    bool IsRunning() const { return !ended && *lifeline; }

    void Advance(float delta)
    {
        passTime += delta;
        if (!begun) {
            if (passTime + Time::TOLERANCE < delay)
                return;
            passTime = std::max(passTime - delay, 0.0);
        }

        // One frame can hold several passes: 0.5 seconds in loops of 0.2 end two passes and leave
        // 0.1 for a third.
        while (IsRunning()) {
            const bool backwards = yoyo && pass % 2 == 1;
            const bool passEnds = passTime + Time::TOLERANCE >= length;
            const float elapsed = passEnds ? length : static_cast<float>(passTime);
            Seek(backwards ? length - elapsed : elapsed);
            if (!passEnds || !IsRunning())
                return;

            // A loop of no length would never let the frame end.
            if (++pass == loops || length <= Time::TOLERANCE) {
                // Set before the callback, which so finds the tween completed and no longer
                // running.
                ended = completed = true;
                onComplete();
                return;
            }
            passTime = std::max(passTime - length, 0.0);
            // A new pass starts at 0 again, so the parts are put back first and can play anew.
            // With yoyo, the backward pass does that.
            if (!yoyo)
                SeekEntriesBack(0);
        }
    }

    void Seek(float time)
    {
        if (!std::exchange(begun, true)) {
            onStart();
            // Run at the start and not in `Make`, so what `begin` reads is as it is when the tween
            // starts. `onStart` may have ended the tween.
            if (begin && IsRunning())
                step = begin();
        }
        if (!IsRunning())
            return;

        if (step)
            step(Eased(ease, length > 0 ? time / length : 1));
        if (time < position)
            SeekEntriesBack(time);
        else
            SeekEntriesOn(time);
        onUpdate();
    }

    void SeekEntriesOn(float time)
    {
        position = time;
        for (std::size_t i = 0; i < entries.size() && IsRunning(); ++i) {
            if (entries[i].passed || time + Time::TOLERANCE < entries[i].start)
                continue;
            TweenState& part = *entries[i].tween;
            const float local = time - entries[i].start;
            // The sequence announces the part's completion itself and leaves its `ended` unset, so
            // that a later pass can play it again.
            const bool passed = entries[i].passed = local + Time::TOLERANCE >= part.length;
            part.Seek(passed ? part.length : local);
            if (passed && part.IsRunning())
                part.onComplete();
        }
    }

    void SeekEntriesBack(float time)
    {
        const float from = std::exchange(position, time);
        // Last to first, so where parts move the same thing, the earliest has the final say.
        for (std::size_t i = entries.size(); i-- > 0;) {
            TweenState& part = *entries[i].tween;
            const float local = time - entries[i].start;
            // Left alone are parts that never began, that lie wholly before `time` or that start
            // after `from`. A part from 1 to 3 is sought to its own 1 when going back from 5 to 2.
            if (!part.begun || local > part.length || from < entries[i].start)
                continue;
            entries[i].passed = false;
            part.Seek(std::max(local, 0.0f));
        }
    }

    // A handle may outlive the tween by far; it must not keep what the callbacks captured.
    void Release()
    {
        ended = true;
        begin = nullptr;
        step = nullptr;
        entries.clear();
        onStart = onUpdate = onComplete = {};
    }
};

namespace {

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> list;

    ~RunningTweens()
    {
        for (const auto& tween : list)
            tween->Release();
    }
};

} // namespace

void Object::KillTweens() const
{
    // Only marked, as a callback may call this while `UpdateAll` walks the list. Parts are left to
    // their sequence.
    for (const auto& tween : PerRun<RunningTweens>().list)
        if (tween->target == this && !tween->inSequence)
            tween->ended = true;
}

Tween Tween::Make(const Object& target, float seconds, Ease ease, std::function<Step()> begin)
{
    Tween tween;
    tween._state = PerRun<RunningTweens>().list.emplace_back(std::make_shared<TweenState>());
    tween._state->target = &target;
    tween._state->lifeline = target.GetLifeline();
    tween._state->length = seconds > 0 ? seconds : 0;
    tween._state->ease = ease;
    tween._state->begin = std::move(begin);
    return tween;
}

template <typename T>
Tween Tween::Set(T TweenState::*option, std::type_identity_t<T> value) const
{
    if (_state)
        (*_state).*option = std::move(value);
    return *this;
}

Tween Tween::Delay(float seconds) const
{
    return Set(&TweenState::delay, seconds > 0 ? seconds : 0);
}

Tween Tween::Loop(int count) const
{
    return Set(&TweenState::loops, count);
}

Tween Tween::Yoyo(int count) const
{
    return Loop(count).Set(&TweenState::yoyo, true);
}

Tween Tween::Unscaled() const
{
    return Set(&TweenState::unscaled, true);
}

Tween Tween::OnStart(Action action) const
{
    return Set(&TweenState::onStart, std::move(action));
}

Tween Tween::OnUpdate(Action action) const
{
    return Set(&TweenState::onUpdate, std::move(action));
}

Tween Tween::OnComplete(Action action) const
{
    return Set(&TweenState::onComplete, std::move(action));
}

bool Tween::IsRunning() const
{
    return _state && _state->IsRunning();
}

bool Tween::HasCompleted() const
{
    return _state && _state->completed;
}

void Tween::UpdateAll()
{
    auto& list = PerRun<RunningTweens>().list;

    // Tweens that callbacks start along the way wait for the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // The state stays in place when a callback makes the list grow.
        TweenState& tween = *list[i];
        const float delta = tween.unscaled ? Time::RealDelta() : Time::Delta();
        // While time stands still, only tweens of no length go on, so that they still complete.
        if (tween.inSequence || !tween.IsRunning() || (delta == 0 && tween.length > 0))
            continue;
        try {
            tween.Advance(delta);
        } catch (...) {
            tween.ended = true;
            LogCaughtException("a tween");
        }
    }

    std::erase_if(list, [](const auto& tween) {
        // `Release` also sets `ended`, so a tween whose target is gone leaves the list too. Parts
        // leave it as well, kept by their sequence.
        if (!tween->IsRunning())
            tween->Release();
        return tween->ended || tween->inSequence;
    });
}

int Tween::RunningCount()
{
    const auto& list = PerRun<RunningTweens>().list;
    return static_cast<int>(
        std::ranges::count_if(list, [](const auto& tween) { return tween->IsRunning() && !tween->inSequence; }));
}

Sequence::Sequence(const Object& target) : Tween(Make(target, 0, Ease::Linear, nullptr)) {}

Sequence& Sequence::Then(const Tween& tween)
{
    _lastStart = _state->length;
    return With(tween);
}

Sequence& Sequence::Pause(float seconds)
{
    return Then(Make(*_state->target, seconds, Ease::Linear, nullptr));
}

Sequence& Sequence::Call(Action action)
{
    return Then(Make(*_state->target, 0, Ease::Linear, nullptr).OnComplete(std::move(action)));
}

Sequence& Sequence::With(const Tween& tween)
{
    if (!tween._state)
        return *this;
    // Beside a part of 1 second, another of 1 second with a delay of 0.5 starts at 0.5 and makes
    // the length 1.5, where the next `Then` starts.
    const float start = _lastStart + tween._state->delay;
    tween._state->inSequence = true;
    _state->entries.push_back({start, tween._state});
    _state->length = std::max(_state->length, start + tween._state->length);
    return *this;
}
