#pragma once

#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "pilot/Pilot.h"
#include "pilot/bot/Bot.h"

#include <gmock/gmock.h>

// The real game with its real content, on a fresh data folder. The test is its pilot: see Pilot.h for all it can do.
// No frame has run when the test begins, so `Prefs::SetInt` there sets the progress to start from, and
// `Restart({.height = 1200, .seed = 7})` chooses other options. An error in the log fails the test unless it is
// expected.
class GameTest : public testing::Test, public Pilot {
protected:
    GameTest() = default;
    explicit GameTest(Options options) : Pilot(std::move(options)) {}
    ~GameTest() override;

    // At least one error containing this text has to be logged by the end of the test, and any number may be.
    void ExpectError(std::string text) { _expectedErrors.push_back(std::move(text)); }

    // The bot plays. A goal is a condition, or the name of a component type or a target: `PlayUntil` starts from
    // home and stops there, `PlayOn` goes on from where the game stands.
    void GoHome() { Bot(*this).GoHome(); }
    void Play(PlayMode mode) { Bot(*this).Play(mode); }
    void PlayOn(const auto& goal) { Bot(*this).PlayOn(goal); }
    void PlayUntil(PlayMode mode, const auto& goal)
    {
        Bot(*this).StartPlay(mode);
        PlayOn(goal);
    }

    // Steps until a component of this type is active, and gives it.
    template <typename T>
    Ref<T> UntilActive(float seconds = DEFAULT_PATIENCE)
    {
        Until([] { return static_cast<bool>(FindActive<T>()); }, seconds);
        return FindActive<T>();
    }

    template <typename T>
    static Ref<T> FindActive()
    {
        for (const Ref<Component>& component : Scene::ActiveComponents())
            if (const Ref<T> match = component.As<T>())
                return match;
        return {};
    }

private:
    std::vector<std::string> _expectedErrors;
};
