#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

#include <optional>

// One voice, which plays one sound at a time and stops when it is no longer active.
// Its progress is counted in real time on the engine's clock, so it behaves the same without an audio device.
class AudioSource : public Component {
public:
    // The clip and the looping are taken at `Play`; the volume, from 0 to 1, may change at any time.
    Asset<Sound> clip;
    bool loop = false;
    float volume = 1;

    // From the start, in place of whatever was playing or paused. Nothing plays without a clip or while inactive.
    void Play(float delay = 0);
    void Stop();
    void Pause();
    void Resume();

    // Also while waiting out the delay and while all audio is paused; not while this source itself is.
    bool IsPlaying() const { return _sound && !_paused; }
    bool IsPaused() const { return _paused; }

    void Describe(Fields& fields) override;

protected:
    void OnDisable() override { Stop(); }

private:
    friend class Voices;

    bool IsSounding() const { return IsPlaying() && _position >= 0; }
    void Advance(float seconds);
    void UpdateChannel();
    void Release();

    Asset<Sound> _sound;
    // Negative during the delay.
    double _position = 0;
    bool _looping = false;
    bool _paused = false;
    std::optional<int> _playback;
};
