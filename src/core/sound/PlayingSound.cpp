/*
 * Wraps one audio source as a reusable voice whose state lives on its node: the name is the
 * sound's id, and active means taken. Init claims it, and OnFrame gives it back once the source
 * neither plays nor is paused.
 */
#include "core/sound/PlayingSound.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace CoreSound {

void PlayingSound::Init(std::string soundId, Asset<Sound> audioClip, bool isLoop, float clipVolume, float delayTime)
{
    // A timed Unpause left over from an earlier sound would otherwise act on this one.
    StopRoutines();
    GetNode().SetName(std::move(soundId));
    audioSource->clip = std::move(audioClip);
    audioSource->loop = isLoop;
    audioSource->volume = clipVolume;
    // The source refuses to play while inactive, so this comes before Play.
    SetNodeActive(true);
    audioSource->Play(std::max(delayTime, 0.0f));
}

void PlayingSound::StopPlaying()
{
    audioSource->Stop();
    SetNodeActive(false);
}

void PlayingSound::Pause(float pauseTime)
{
    if (!IsBusy())
        return;
    audioSource->Pause();
    if (pauseTime > 0) {
        StopRoutines();
        AfterRealTime(pauseTime, {this, &PlayingSound::Unpause});
    }
}

void PlayingSound::Unpause()
{
    if (IsBusy())
        audioSource->Resume();
}

const std::string& PlayingSound::SoundId() const
{
    return GetNode().Name();
}

void PlayingSound::Describe(Fields& fields)
{
    fields("audioSource", audioSource);
}

void PlayingSound::OnFrame()
{
    if (!audioSource->IsPlaying() && !audioSource->IsPaused())
        StopPlaying();
}

} // namespace CoreSound
