#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;
struct Sound;

// The audio device and the samples loaded for it. Until it is opened it does nothing.
// A playback is named by a number that is never used again, so one that has ended is safe to speak to.
class Mixer {
public:
    static constexpr int NO_PLAYBACK = 0;

    ~Mixer();

    bool Open();

    int Play(const Sound& sound, bool loop, float volume);
    void Adjust(int playback, float volume, bool paused);
    void Stop(int playback);

private:
    static constexpr int CHANNEL_COUNT = 48;

    using Samples = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        int playback = NO_PLAYBACK;
        Samples samples;
    };

    Samples Load(const Sound& sound);
    int ChannelOf(int playback) const;

    bool _open = false;
    int _lastPlayback = NO_PLAYBACK;
    std::array<Channel, CHANNEL_COUNT> _channels;
    // Short sounds stay loaded for the whole run; a tune goes when its channel lets go of it.
    std::map<std::string, Samples> _shortSounds;
};
