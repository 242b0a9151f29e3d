/*
 * Tracks a sound's progress on the engine's clock and mirrors it onto a mixer channel. Play
 * registers the source with Voices, which then calls Advance; UpdateChannel brings the channel in
 * line with the current state.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voices.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/content/Fields.h"

#include <algorithm>

void AudioSource::Play(float delay)
{
    Stop();
    if (!clip || !IsActive())
        return;
    _sound = clip;
    _looping = loop;
    // A delay of 0.5 starts at -0.5, and the sound is heard from 0 on.
    _position = -std::max(delay, 0.0f);
    PerRun<Voices>().Add(*this);
    UpdateChannel();
}

void AudioSource::Stop()
{
    if (_playback)
        PerRun<Voices>().GetMixer().Stop(*_playback);
    Release();
}

void AudioSource::Pause()
{
    // An idle source cannot become paused, so a finished voice is still freed.
    _paused = _sound != nullptr;
    UpdateChannel();
}

void AudioSource::Resume()
{
    _paused = false;
    UpdateChannel();
}

void AudioSource::Describe(Fields& fields)
{
    fields("clip", clip)("loop", loop)("volume", volume);
}

void AudioSource::Advance(float seconds)
{
    if (!IsPlaying())
        return;
    _position += seconds;
    // The device is a buffer behind the clock, so a sound that has run its course is left to ring out.
    if (!_looping && _position >= _sound->seconds - Time::TOLERANCE)
        Release();
    else
        UpdateChannel();
}

void AudioSource::UpdateChannel()
{
    Voices& voices = PerRun<Voices>();
    const bool audible = IsSounding() && !voices.IsPaused();
    // A refused NO_PLAYBACK is stored too, so that sound runs its time in silence without another
    // try.
    if (_playback)
        voices.GetMixer().Adjust(*_playback, volume, !audible);
    else if (audible)
        _playback = voices.GetMixer().Play(*_sound, _looping, volume);
}

// This does not halt the channel; Stop does that beforehand.
void AudioSource::Release()
{
    _sound = nullptr;
    _paused = false;
    _playback.reset();
}
