/*
 * Plays by matching the enrolled moves against the active components and letting one of them make
 * its gesture. `PlayOn` is the loop underneath: it tests the goal, asks for a move every few
 * rounds, and sees to it that time passes. Going home and playing a whole mode are that same loop
 * with a settled home screen as the goal.
 */
#include "pilot/bot/Bot.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pointer.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr int PATIENCE_MINUTES = 10;
constexpr int FRAMES_BETWEEN_MOVES = 6;
// Home's popups follow one another with pauses shorter than this.
constexpr int FRAMES_TO_SETTLE = 45;

// Indexed by the value of `PlayMode`, so the order must match that enum.
constexpr const char* HOME_BUTTONS[] = {"btnLive", "btnDining", "minimartBtn"};

} // namespace

// The current frame goes into the start value, so bots made at different frames of a run choose
// differently, while the same seed and frame repeat the same choices.
Bot::Bot(Pilot& pilot) : _pilot(pilot), _chance(pilot.GetOptions().seed * 1'000'003 + Time::Frame()) {}

void Bot::GoHome()
{
    _leaving = true;
    PlayOnToHome();
    _leaving = false;
}

void Bot::Play(PlayMode mode)
{
    StartPlay(mode);
    PlayOnToHome();
}

void Bot::StartPlay(PlayMode mode)
{
    GoHome();
    const char* button = HOME_BUTTONS[static_cast<int>(mode)];
    if (!TryTap(button))
        throw PilotError(fmt::format("{} is still locked", button));
    // Home is still open right after the tap. Without this wait `PlayOnToHome` could take it for
    // the end of the play.
    _pilot.Until([this] { return !IsHomeOpen(); });
}

void Bot::PlayOn(std::string_view goal)
{
    PlayOn([&] { return _pilot.IsActive(goal) || _pilot.HasTarget(goal); });
}

void Bot::PlayOn(const Condition& goal)
{
    // 10 minutes of 60 seconds at 60 frames are 36,000 frames of game time, however long they take
    // to run.
    int framesLeft = PATIENCE_MINUTES * 60 * Pilot::FRAMES_PER_SECOND;
    for (int round = 0; !goal(); ++round) {
        if (framesLeft <= 0) {
            std::string targets;
            for (const TouchTarget& target : _pilot.Targets())
                targets += ' ' + target.name;
            throw PilotError(fmt::format("the bot did not get there within {} minutes; active: {}; targets:{}",
                                         PATIENCE_MINUTES, fmt::join(_pilot.ActiveTypes(), " "), targets));
        }
        const int start = Time::Frame();
        // The frames of a gesture pass within a single round, so five rounds of one frame each lie
        // between two moves.
        if (round % FRAMES_BETWEEN_MOVES == 0)
            MakeMove();
        // A round without a gesture has run no frame yet, so one is run here.
        if (Time::Frame() == start)
            _pilot.Step();
        // A paused game runs no frames, but must not keep the bot for ever.
        framesLeft -= std::max(Time::Frame() - start, 1);
    }
}

void Bot::PlayOnToHome()
{
    // Counts the rounds in a row that found home open, and one that does not starts it again from
    // 0. This relies on `PlayOn` testing the goal once a round. Moves are still made meanwhile, so
    // a popup that appears is dealt with.
    int framesOpen = 0;
    PlayOn([&] {
        framesOpen = IsHomeOpen() ? framesOpen + 1 : 0;
        return framesOpen > FRAMES_TO_SETTLE;
    });
}

bool Bot::IsHomeOpen() const
{
    return _pilot.IsActive("HomeScreen") && _pilot.HasTarget("btnLive") && _pilot.HasTarget("btnWheel");
}

void Bot::MakeMove()
{
    const int start = Time::Frame();
    const std::vector<Ref<Component>> components = Scene::ActiveComponents();
    bool covered = false;
    for (const Move* move : Move::All()) {
        // The moves come sorted by level, so by the first screen move all covers and popups have
        // been asked. If one of them applied, even without making a gesture, the screen underneath
        // is left alone.
        if (covered && move->GetLevel() == Move::Screen)
            return;
        for (const Ref<Component>& component : components) {
            if (!component || !move->AppliesTo(*component))
                continue;
            covered = covered || move->GetLevel() != Move::Screen;
            move->Make(*this, *component);
            // Once a frame has run, the gesture is made and the list of components may be out of
            // date.
            if (Time::Frame() != start)
                return;
        }
    }
}

int Bot::Pick(int count)
{
    // The low bits of such a generator are its weakest, so the shift drops 33 of them and leaves
    // 31, which fit an `int`. A count of 0 or less is treated as 1 and gives 0.
    _chance = _chance * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((_chance >> 33) % static_cast<std::uint64_t>(std::max(count, 1)));
}

bool Bot::TryTap(std::string_view target)
{
    const bool found = _pilot.HasTarget(target);
    if (found)
        _pilot.Tap(target);
    return found;
}

bool Bot::TryTapAny(std::string_view prefix)
{
    std::vector<TouchTarget> targets = _pilot.Targets();
    std::erase_if(targets, [&](const TouchTarget& target) { return !target.name.starts_with(prefix); });
    if (!targets.empty())
        _pilot.Tap(targets[Pick(static_cast<int>(targets.size()))].screenPosition);
    return !targets.empty();
}

bool Bot::TryTap(const Node& node)
{
    const std::vector<TouchTarget> targets = _pilot.Targets();
    // Compares the nodes' addresses, so the name plays no part.
    const auto target = std::ranges::find(targets, &node, [](const TouchTarget& each) { return each.node.Get(); });
    if (target != targets.end())
        _pilot.Tap(target->screenPosition);
    return target != targets.end();
}

Vec2 Bot::Pixel(Vec2 world)
{
    return Pointer::WorldToPixel(world);
}

void Bot::Press(Vec2 world)
{
    _pilot.Down(Pixel(world));
    _pilot.Step();
}

void Bot::Release()
{
    _pilot.Up();
    _pilot.Step();
}

bool Bot::WaitFor(const Condition& condition, float seconds)
{
    return _pilot.StepUntil(condition, seconds);
}
