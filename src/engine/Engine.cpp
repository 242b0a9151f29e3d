#include "engine/Engine.h"

#include "engine/EngineComponents.h"
#include "engine/base/PerRun.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"

Engine::Engine(const Settings& settings)
{
    Content::SetFolder(settings.contentFolder);
    Random::Seed(settings.seed);
    RegisterEngineComponents();
}

Engine::~Engine()
{
    Scene::Clear();
    ReleasePerRunState();
}

void Engine::RunFrame(float realDelta)
{
    Time::BeginFrame(realDelta);
    Scene::SwitchIfAsked();

    while (Time::TakePhysicsStep()) {
        Scene::RunPhysicsHooks();
    }

    Scene::RunFirstFrameHooks();
    Scene::RunFrameHooks();
    Tween::UpdateAll();
    Routine::ResumeDue();
    Scene::RunAnimateHooks();
    Scene::RunLateHooks();

    Routine::ResumeAtFrameEnd();
    Scene::FreeDestroyed();
}

void Engine::SetPaused(bool paused)
{
    Scene::Pause(paused);
}

void Engine::Quit()
{
    Scene::Quit();
}
