#pragma once

#include "engine/scene/Node.h"
#include "pilot/Pilot.h"
#include "pilot/bot/Move.h"

enum class PlayMode { Main, Dining, Minimart };

// Plays the game by itself, one `Move` after another. It may look at the scene but acts only through the finger.
// It remembers nothing about the game, so it can take over at any point. What it cannot do is a PilotError.
class Bot {
public:
    using Condition = std::function<bool()>;

    explicit Bot(Pilot& pilot);

    // To the home screen with its buttons open and nothing over it, finishing or leaving a play under way.
    void GoHome();
    // From home through one whole play and home again.
    void Play(PlayMode mode);
    // The two halves of that: home and onto the mode's button, then on from wherever the game stands.
    // The goal is a condition, or the name of a component type or a target.
    void StartPlay(PlayMode mode);
    void PlayOn(const Condition& goal);
    void PlayOn(std::string_view goal);

    // For moves. While it is leaving, a screen with a way back is to be left rather than played.
    Pilot& GetPilot() const { return _pilot; }
    bool IsLeaving() const { return _leaving; }

    // Choices come from the seed, and leave the game's own chance alone. `Pick` gives 0 to `count` - 1.
    int Pick(int count);

    // These tell whether there was such a target to tap: the first of that name, or any whose name starts so.
    bool TryTap(std::string_view target);
    bool TryTapAny(std::string_view prefix);
    // A node that is a target now, also where others share its name.
    bool TryTap(const Node& node);

    // Gestures in world points, which serve for the interface too. A slide moves a finger that is down already.
    static Vec2 Pixel(Vec2 world);
    void TapAt(Vec2 world) { _pilot.Tap(Pixel(world)); }
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f) { _pilot.Drag(Pixel(from), Pixel(to), seconds); }
    void Press(Vec2 world);
    void Slide(Vec2 to, float seconds = 0.3f) { _pilot.Slide(Pixel(to), seconds); }
    void Release();
    // Lets frames pass, with the finger as it is, and tells whether the condition came to hold.
    bool WaitFor(const Condition& condition, float seconds);

private:
    bool IsHomeOpen() const;
    void PlayOnToHome();
    void MakeMove();

    Pilot& _pilot;
    std::uint64_t _chance;
    bool _leaving = false;
};
