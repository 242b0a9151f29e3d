#pragma once

#include "app/Options.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/WindowlessDevice.h"
#include "engine/render/Picture.h"
#include "engine/widgets/TouchTargets.h"
#include "pilot/FrameStats.h"

#include <functional>
#include <stdexcept>

class Game;

// Something that the pilot was asked and could not do. The game goes on.
class PilotError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole game without a window, on a fixed clock, played with one finger. It draws only when asked.
// No frame has run when it is made, so preferences written then are the progress that the game starts from.
class Pilot {
public:
    static constexpr int FRAMES_PER_SECOND = 60;
    static constexpr float DEFAULT_PATIENCE = 30;

    // Without a data folder it uses a temporary one of its own.
    explicit Pilot(Options options = {});
    virtual ~Pilot();

    // Quits in order and starts again, on the same data folder unless the options name another.
    void Restart();
    void Restart(Options options);
    const Options& GetOptions() const { return _options; }
    const std::string& DataFolder() const { return _options.dataFolder; }

    // Time. A paused game lets frames pass without running them.
    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps until a component of that type is active or a target of that name exists, or until the condition holds.
    void Until(std::string_view name, float seconds = DEFAULT_PATIENCE);
    void Until(const std::function<bool()>& condition, float seconds = DEFAULT_PATIENCE);
    // The same, telling whether it came to hold instead of failing.
    bool StepUntil(const std::function<bool()>& condition, float seconds);

    // The finger, in pixels from the top left, as the next frame will see it.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();

    // Whole gestures, which run the frames they take. A slide moves a finger that is already down, and leaves it down.
    void Tap(std::string_view target);
    void Tap(Vec2 position);
    void Slide(Vec2 to, float seconds = 0.3f);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Type(std::string text);

    // The world outside, and what the game has asked of it.
    void SetNetwork(bool reachable);
    void Pause();
    void Resume();
    const WindowlessDevice::Requests& Requested() const { return _device->Requested(); }

    // Looking. A target is something that a finger could press now; where one is asked for, it has to exist.
    std::vector<TouchTarget> Targets() const;
    bool HasTarget(std::string_view name) const;
    Vec2 TargetPosition(std::string_view name) const;
    std::vector<std::string> ActiveTypes() const;
    bool IsActive(std::string_view type) const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Sounds() const;
    // Everything logged as such since the pilot was made.
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Warnings() const { return _warnings; }

    // Drawing and measuring.
    Picture Shot() const;
    void Shot(const std::string& pngFile) const;
    void SetDrawing(bool everyFrame) { _drawing = everyFrame; }
    FrameStats TakeStats();

protected:
    // Ends the game in order. Only `Restart` and the logged lines are of use afterwards.
    void Quit();

private:
    void RunFrame();

    Options _options;
    std::optional<TemporaryFolder> _temporaryFolder;
    std::vector<std::string> _errors;
    std::vector<std::string> _warnings;
    std::unique_ptr<WindowlessDevice> _device;
    std::unique_ptr<Game> _game;
    Vec2 _finger{0};
    bool _fingerDown = false;
    bool _drawing = false;
    FrameStats _stats;
};
