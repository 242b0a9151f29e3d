/*
 * Plays at random through the pilot until its time is up, one weighted habit after another, and
 * throws on the first new logged error or a negative balance. Points, choices and waits come from
 * the bot's seeded `Pick`, so the monkey and its bot share one run of chance. A habit that puts
 * the finger down also lifts it, because the next one may start with a press.
 */
#include "pilot/Monkey.h"

#include "core/foundation/Config.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"

#include <fmt/core.h>

void Monkey::Run(float seconds)
{
    // Errors from before this run do not count, and the first new one will sit at exactly this
    // index.
    const std::size_t errorsBefore = _pilot.Errors().size();
    const double end = Time::RealNow() + seconds;
    _pilot.Resume();
    while (Time::RealNow() < end) {
        DoSomething();
        if (_pilot.Errors().size() > errorsBefore)
            throw PilotError(fmt::format("by frame {}: {}", Time::Frame(), _pilot.Errors()[errorsBefore]));
        if (Prefs::GetInt(CONFIG::KEY_MONEY) < 0)
            throw PilotError(fmt::format("by frame {}: the money is negative", Time::Frame()));
    }
}

void Monkey::DoSomething()
{
    struct Habit {
        int percent;
        void (Monkey::*act)();
    };
    // The shares must add up to 100, or some rolls would do nothing. A roll of 40 drops to 6 after
    // `Tap` and to -2 after `TapTwoAtOnce`, which is then the one to act.
    constexpr Habit HABITS[] = {
        {34, &Monkey::Tap},        {8, &Monkey::TapTwoAtOnce},   {10, &Monkey::DoubleTap},
        {6, &Monkey::Hold},        {16, &Monkey::Drag},          {10, &Monkey::Idle},
        {2, &Monkey::LoseNetwork}, {2, &Monkey::LeaveAndReturn}, {12, &Monkey::LetTheBotPlay},
    };
    int roll = _bot.Pick(100);
    for (const auto& [percent, act] : HABITS) {
        roll -= percent;
        if (roll < 0)
            return (this->*act)();
    }
}

void Monkey::Tap()
{
    _pilot.Tap(LikelyPoint());
    _pilot.StepSeconds(Seconds(0.3f));
}

// Both are chosen before the first has had any effect, which is how two screen changes come to race.
void Monkey::TapTwoAtOnce()
{
    for (const Vec2 point : {LikelyPoint(), LikelyPoint()})
        _pilot.Tap(point);
}

void Monkey::DoubleTap()
{
    const Vec2 point = LikelyPoint();
    _pilot.Tap(point);
    _pilot.StepSeconds(Seconds(0.15f));
    _pilot.Tap(point);
}

void Monkey::Hold()
{
    _pilot.Down(LikelyPoint());
    _pilot.StepSeconds(Seconds(2));
    // One hold in eight also pauses and resumes the game while the finger is still down.
    if (_bot.Pick(8) == 0)
        LeaveAndReturn();
    _bot.Release();
}

void Monkey::Drag()
{
    // Where the streamer's mouth is, give or take.
    const Vec2 mouth = Screen::Size() * Vec2(0.5f, 0.36f + Seconds(0.2f));
    _pilot.Down(LikelyPoint());
    _pilot.Step();
    for (int legs = 1 + _bot.Pick(3); legs > 0; --legs) {
        const Vec2 to = _bot.Pick(2) == 0 ? mouth : AnyPoint();
        _pilot.Slide(to, Seconds(0.5f));
        _pilot.StepSeconds(Seconds(0.6f));
    }
    _bot.Release();
}

void Monkey::Idle()
{
    _pilot.StepSeconds(Seconds(2));
}

void Monkey::LoseNetwork()
{
    _pilot.SetNetwork(false);
    // The count runs down to 0 inclusive, so a pick of 0 to 3 makes one to four taps.
    for (int taps = _bot.Pick(4); taps >= 0; --taps)
        Tap();
    _pilot.SetNetwork(true);
    _pilot.Step();
}

void Monkey::LeaveAndReturn()
{
    _pilot.Pause();
    _pilot.Step();
    _pilot.Resume();
    _pilot.Step();
}

void Monkey::LetTheBotPlay()
{
    const double end = Time::RealNow() + Seconds(6);
    _bot.PlayOn([end] { return Time::RealNow() >= end; });
}

Vec2 Monkey::AnyPoint()
{
    return {_bot.Pick(Screen::Width()), _bot.Pick(Screen::Height())};
}

Vec2 Monkey::LikelyPoint()
{
    const std::vector<TouchTarget> targets = _pilot.Targets();
    // Even when there are targets, one point in five may fall anywhere.
    if (targets.empty() || _bot.Pick(5) == 0)
        return AnyPoint();
    return targets[_bot.Pick(static_cast<int>(targets.size()))].screenPosition;
}

float Monkey::Seconds(float most)
{
    // The 1 added to the pick keeps the result above 0: it runs from a thousandth of `most` up to
    // `most` itself.
    constexpr int STEPS = 1000;
    return most * static_cast<float>(1 + _bot.Pick(STEPS)) / STEPS;
}
