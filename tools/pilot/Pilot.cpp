/*
 * Runs the game frame by frame on a windowless device and turns gestures into device events.
 * `Down`, `Move` and `Up` only post an event, so the whole gestures step after each one to let a
 * frame take it in. Waits and gestures alike end in `RunFrame`, which hands the game a fixed time
 * step and records what the frame cost. `Restart` and `Quit` keep the order in which the log
 * listener, the device and the game come and go.
 */
#include "pilot/Pilot.h"

#include "app/Game.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "pilot/VisibleTexts.h"
#include "ui/spawner/UISpawner.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

using Kind = DeviceEvent::Kind;

// Rounds up to whole frames: 0.31 seconds are 18.6 frames and become 19. The tolerance comes off
// first, so that a rounding error just above a whole frame does not cost one more.
int FramesIn(float seconds)
{
    return static_cast<int>(std::ceil((seconds - Time::TOLERANCE) * Pilot::FRAMES_PER_SECOND));
}

template <typename Work>
double MillisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Where several targets share the name, the first one listed wins.
std::optional<Vec2> FindTarget(std::string_view name)
{
    for (const TouchTarget& target : FindTouchTargets())
        if (target.name == name)
            return target.screenPosition;
    return std::nullopt;
}

} // namespace

Pilot::Pilot(Options options)
{
    // The temporary folder belongs to the pilot and not to the game, so the data outlives a
    // restart.
    if (options.dataFolder.empty())
        options.dataFolder = _temporaryFolder.emplace().Path();
    Restart(std::move(options));
}

Pilot::~Pilot()
{
    Quit();
}

void Pilot::Restart()
{
    Restart(_options);
}

// The options come by value because the plain `Restart` passes `_options` itself, which is
// assigned to further down.
void Pilot::Restart(Options options)
{
    Quit();
    // `DataFolder` still reads the old options here, so this has to come before they are replaced.
    if (options.dataFolder.empty())
        options.dataFolder = DataFolder();
    _options = std::move(options);
    _fingerDown = false;

    Log::SetVerbose(_options.verbose);
    // Set before the game is made, so that what it logs while starting is kept too. The lists are
    // not emptied on a restart.
    Log::SetListener([this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            (level == Log::Level::Error ? _errors : _warnings).emplace_back(message);
    });
    try {
        _device = std::make_unique<WindowlessDevice>(DataFolder());
        // The machine's own network must not change a run.
        _device->SetNetworkReachable(_options.network != NetworkMode::Offline);
        _game = std::make_unique<Game>(*_device, _options);
    } catch (...) {
        // When this is called from the constructor, a throw means that the destructor will not
        // run, so whatever was already set up is taken down here.
        Quit();
        throw;
    }
}

// Can be called again or after a failed start, since it asks for the game first. The game was
// built on a reference to the device and so goes before it. The listener goes last, which keeps
// the lines logged on the way out.
void Pilot::Quit()
{
    if (_game)
        _game->Quit();
    _game.reset();
    _device.reset();
    Log::SetListener({});
}

void Pilot::RunFrame()
{
    double drawMs = 0;
    // Drawing happens inside the game's own frame, so its time is part of `frameMs` and is taken
    // off again for the logic: a frame of 12 ms with 5 ms of drawing has 7 ms of logic.
    const auto draw = [&] {
        if (!_drawing)
            return;
        drawMs = MillisecondsOf([&] { _game->Draw(); });
        _stats.drawCallsMax = std::max(_stats.drawCallsMax, Renderer::DrawCalls());
    };
    // The counters keep running from frame to frame, so a frame's own uploads are the difference
    // between two readings.
    const Texture::Uploads before = Texture::Uploaded();
    const double frameMs = MillisecondsOf([&] { _game->RunFrame(1.0f / FRAMES_PER_SECOND, draw); });
    _stats.frameMs.push_back(frameMs);
    _stats.logicMs.push_back(frameMs - drawMs);
    if (_drawing) {
        const Texture::Uploads after = Texture::Uploaded();
        const Ref<CoreUI::UISpawner> spawner = CoreUI::UISpawner::Instance();
        const Ref<Node> screen = spawner ? spawner->CurrentScreen() : Ref<Node>();
        // Without a spawner or a current screen the name stays empty. Megabytes are units of
        // 1,048,576 bytes, so 3,145,728 bytes count as 3.
        _stats.Note({Time::Frame(), frameMs, frameMs - drawMs, screen ? screen->Name() : "", after.count - before.count,
                     static_cast<double>(after.bytes - before.bytes) / (1 << 20)});
    }
}

void Pilot::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        RunFrame();
}

void Pilot::StepSeconds(float seconds)
{
    Step(FramesIn(seconds));
}

bool Pilot::StepUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and once more after the last, so a wait of 0
    // seconds still tests it once and runs nothing.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        RunFrame();
    }
    return true;
}

void Pilot::Until(std::string_view name, float seconds)
{
    if (!StepUntil([&] { return IsActive(name) || HasTarget(name); }, seconds))
        throw PilotError(fmt::format("no component or target named {} within {} seconds", name, seconds));
}

void Pilot::Until(const std::function<bool()>& condition, float seconds)
{
    if (!StepUntil(condition, seconds))
        throw PilotError(fmt::format("the condition did not hold within {} seconds", seconds));
}

void Pilot::Down(Vec2 position)
{
    if (_fingerDown)
        throw PilotError("the finger is already down");
    _fingerDown = true;
    _finger = position;
    _device->Post({Kind::Press, position});
}

void Pilot::Move(Vec2 position)
{
    if (!_fingerDown)
        throw PilotError("the finger is not down");
    _finger = position;
    _device->Post({Kind::Move, position});
}

void Pilot::Up()
{
    if (!_fingerDown)
        throw PilotError("the finger is not down");
    _fingerDown = false;
    _device->Post({Kind::Release});
}

void Pilot::Tap(std::string_view target)
{
    Tap(TargetPosition(target));
}

void Pilot::Tap(Vec2 position)
{
    // With equal ends and no duration `Drag` leaves out the slide, so a tap is one frame pressed
    // and one frame released.
    Drag(position, position, 0);
}

void Pilot::Slide(Vec2 to, float seconds)
{
    // `Move` overwrites `_finger` at each step, so the starting point has to be kept apart.
    const Vec2 from = _finger;
    const int frames = std::max(FramesIn(seconds), 1);
    // Counting from 1 makes the first frame move already and puts the last one at the full share:
    // 0.3 seconds are 18 moves, from 1/18 to 18/18 of the way.
    for (int frame = 1; frame <= frames; ++frame) {
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Pilot::Drag(Vec2 from, Vec2 to, float seconds)
{
    Down(from);
    // The press gets a frame of its own before the finger moves or lifts.
    Step();
    if (from != to || seconds > 0)
        Slide(to, seconds);
    Up();
    Step();
}

void Pilot::Type(std::string text)
{
    _device->Post({.kind = Kind::Text, .text = std::move(text)});
    Step();
}

void Pilot::SetNetwork(bool reachable)
{
    _device->SetNetworkReachable(reachable);
}

void Pilot::Pause()
{
    _game->SetPaused(true);
}

void Pilot::Resume()
{
    _game->SetPaused(false);
}

std::vector<TouchTarget> Pilot::Targets() const
{
    return FindTouchTargets();
}

bool Pilot::HasTarget(std::string_view name) const
{
    return FindTarget(name).has_value();
}

Vec2 Pilot::TargetPosition(std::string_view name) const
{
    if (const auto position = FindTarget(name))
        return *position;
    std::string others;
    for (const TouchTarget& target : Targets())
        others += ' ' + target.name;
    throw PilotError(fmt::format("no target named {}; there are:{}", name, others.empty() ? " none" : others));
}

std::vector<std::string> Pilot::ActiveTypes() const
{
    std::vector<std::string> types;
    for (const Ref<Component>& component : Scene::ActiveComponents())
        types.emplace_back(component->GetTypeName());
    // `std::unique` drops only equal neighbours, so the names have to be sorted first.
    std::ranges::sort(types);
    types.erase(std::unique(types.begin(), types.end()), types.end());
    return types;
}

bool Pilot::IsActive(std::string_view type) const
{
    return std::ranges::any_of(Scene::ActiveComponents(),
                               [&](const auto& component) { return component->GetTypeName() == type; });
}

std::vector<std::string> Pilot::Texts() const
{
    return FindVisibleTexts();
}

std::vector<std::string> Pilot::Sounds() const
{
    return Audio::PlayingSounds();
}

Picture Pilot::Shot() const
{
    return Renderer::DrawToPicture();
}

void Pilot::Shot(const std::string& pngFile) const
{
    if (!Shot().SavePng(pngFile))
        throw PilotError("cannot write " + pngFile);
}

FrameStats Pilot::TakeStats()
{
    // Leaves empty statistics behind, so each call covers the frames since the one before.
    return std::exchange(_stats, {});
}
