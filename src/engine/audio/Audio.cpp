/*
 * Forwards to the run's single Voices object, which holds the sources, the pause reasons and the
 * mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Voices.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"

void Audio::SetPaused(PauseReason reason, bool paused)
{
    PerRun<Voices>().SetPaused(reason, paused);
}

bool Audio::IsPaused()
{
    return PerRun<Voices>().IsPaused();
}

std::vector<std::string> Audio::PlayingSounds()
{
    return PerRun<Voices>().PlayingSounds();
}

bool Audio::OpenDevice()
{
    return PerRun<Voices>().GetMixer().Open();
}

void Audio::Update()
{
    // Sources count their position in real time, so this must follow Time::BeginFrame.
    PerRun<Voices>().Advance(Time::RealDelta());
}
