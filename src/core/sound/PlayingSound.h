#pragma once

#include "engine/audio/AudioSource.h"

#include <string>

namespace CoreSound {

// One voice of the sound manager's pool: busy while its node is active, and named after what it plays.
// It frees itself when its clip has ended.
class PlayingSound : public Component {
public:
    Ref<AudioSource> audioSource;

    // The voice is busy from now, also while it waits out a delay in real time.
    void Init(std::string soundId, Asset<Sound> audioClip, bool isLoop, float clipVolume, float delayTime);
    void StopPlaying();

    // With a time above 0 it goes on by itself after that much real time.
    void Pause(float pauseTime);
    void Unpause();

    bool IsBusy() const { return IsNodeActive(); }
    const std::string& SoundId() const;

    void Describe(Fields& fields) override;

protected:
    void OnFrame() override;
};

} // namespace CoreSound
