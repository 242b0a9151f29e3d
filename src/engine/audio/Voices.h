#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Object.h"

class AudioSource;

// The audio sources that have a sound under way, in the order they began, and the mixer that they share.
// There is one for each run of the game.
class Voices {
public:
    Mixer& GetMixer() { return _mixer; }

    void Add(AudioSource& source);
    void Advance(float seconds);
    std::vector<std::string> PlayingSounds() const;

    void SetPaused(Audio::PauseReason reason, bool paused);
    bool IsPaused() const { return _pauseReasons != 0; }

private:
    Mixer _mixer;
    std::vector<Ref<AudioSource>> _sources;
    unsigned _pauseReasons = 0;
};
