/*
 * Sets up the shared services for one run and then takes each frame through input, physics, scene
 * hooks, drawing and clean-up in a fixed order. Run loops over RunFrame and draws to the window;
 * another caller can pass its own delta and drawing. Device events reach _paused and _hasQuit
 * through SetPaused and Quit, and either flag ends a frame right after its events.
 */
#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/layout/Layout.h"

Engine::Engine(Device& device, const Settings& settings) : _device(device)
{
    Screen::SetSize(settings.width, settings.height);
    Content::SetFolder(settings.contentFolder);
    Random::Seed(settings.seed);
    Prefs::Open(device.DataFolder(), settings.keptWithSave);
    if (device.IsAudible())
        Audio::OpenDevice();
    RegisterEngineComponents();
}

Engine::Teardown::~Teardown()
{
    Physics::ForgetContacts();
    Scene::Clear();
    // This goes last because components may still need such state: AudioSource::Stop, for one,
    // reaches for Voices through PerRun.
    ReleasePerRunState();
}

void Engine::Run()
{
    FramePacer pacer;
    while (!_hasQuit)
        RunFrame(pacer.WaitForNextFrame(_device.FrameRate()), [this] { Draw(); });
}

void Engine::RunFrame(float realDelta, const std::function<void()>& draw)
{
    // Events are taken even while paused, since the resume or quit comes in among them.
    for (const DeviceEvent& event : _device.TakeEvents())
        Handle(event);
    if (_paused || _hasQuit)
        return;

    // Time comes first, because Audio::Update advances the sources by Time::RealDelta.
    Time::BeginFrame(realDelta);
    Audio::Update();
    Scene::SwitchIfAsked();
    // This follows the switch, so a new scene hears its resume before its first physics and frame
    // hooks.
    AnnounceStart();
    Pointer::BeginFrame();

    // A frame may take no step or several; the hooks run ahead of each one.
    while (Time::TakePhysicsStep()) {
        Scene::RunPhysicsHooks();
        Physics::Step();
    }
    Physics::ShowBodies();

    Pointer::DeliverEvents();
    _device.ShowKeyboard(Pointer::WantsText());

    Scene::RunFirstFrameHooks();
    Scene::RunFrameHooks();
    Tween::UpdateAll();
    Routine::ResumeDue();
    Scene::RunAnimateHooks();
    Scene::RunLateHooks();
    // Layout waits for the hooks, tweens and routines above, so that the drawing shows what they
    // changed.
    Layout::RefreshAll();

    if (draw)
        draw();

    Routine::ResumeAtFrameEnd();
    Scene::FreeDestroyed();
    Texture::EndFrame();
    Prefs::Commit();
}

void Engine::Draw()
{
    Renderer::DrawToWindow();
    _device.Present();
}

void Engine::Handle(const DeviceEvent& event)
{
    using Kind = DeviceEvent::Kind;
    switch (event.kind) {
        case Kind::Press:
            Log::Info("Press at {:.0f}, {:.0f}", event.position.x, event.position.y);
            Pointer::FeedDown(event.position);
            break;
        case Kind::Move: Pointer::FeedMove(event.position); break;
        case Kind::Release: Pointer::FeedUp(); break;
        case Kind::Text: Pointer::FeedText(event.text); break;
        case Kind::Backspace: Pointer::FeedBackspace(); break;
        case Kind::Enter: Pointer::FeedEnter(); break;
        case Kind::Pause: SetPaused(true); break;
        case Kind::Resume: SetPaused(false); break;
        case Kind::Quit: Quit(); break;
    }
}

// As on a phone, coming to the front at start counts as resuming. Nothing outlives a scene, so each hears it once.
void Engine::AnnounceStart()
{
    // The optional starts empty and so differs from any name, which gets the first scene announced
    // too.
    if (_announcedScene == Scene::Name())
        return;
    _announcedScene = Scene::Name();
    Scene::Pause(false);
}

void Engine::SetPaused(bool paused)
{
    // The exchange yields the former value, so a repeated pause or resume stops here and the scene
    // hears each change once.
    if (_hasQuit || std::exchange(_paused, paused) == paused)
        return;
    Log::Info("{}", paused ? "Pausing" : "Resuming");
    Audio::SetPaused(Audio::PauseReason::Background, paused);
    Scene::Pause(paused);
    // While paused, RunFrame returns before its own commit, so what the pause hooks changed is
    // committed here.
    Prefs::Commit();
}

void Engine::Quit()
{
    if (std::exchange(_hasQuit, true))
        return;
    Log::Info("Quitting");
    Scene::Quit();
    Prefs::Commit();
}
