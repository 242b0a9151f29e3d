/*
 * Plays samples on SDL_mixer channels and gives each start a playback number, which Adjust and
 * Stop turn back into a channel through ChannelOf. A channel shares ownership of its samples, so
 * they cannot be freed while it plays them. Without an open device Play returns NO_PLAYBACK, for
 * which the other calls find no channel.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Sound.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

// What the sounds are baked at, so that loading them converts nothing but the number of channels.
constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr float SHORT_SOUND_SECONDS = 10;

int MixerVolume(float volume)
{
    // MIX_MAX_VOLUME is 128, so 0.35 becomes 44.8 and rounds to 45.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

Mixer::~Mixer()
{
    if (!_open)
        return;
    // Playing stops before the samples go, and both holders let go of them before the audio is
    // closed, since Mix_FreeChunk belongs ahead of Mix_CloseAudio.
    Mix_HaltChannel(-1);
    _channels = {};
    _shortSounds.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open()
{
    if (_open)
        return true;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With 0 allowed changes SDL converts for the device itself, and the mixer keeps the format
    // asked for here.
    _open = hasDriver && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(CHANNEL_COUNT);
        return true;
    }
    Log::Info("No audio device, so the game is silent: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

int Mixer::Play(const Sound& sound, bool loop, float volume)
{
    if (!_open)
        return NO_PLAYBACK;
    // The -1 asks for any free channel; when all 48 are taken the sound is dropped.
    const int channel = Mix_GroupAvailable(-1);
    Samples samples = channel < 0 ? nullptr : Load(sound);
    if (!samples)
        return NO_PLAYBACK;

    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
    // This releases the samples of the sound that last used the channel; one that merely ended
    // holds them until now.
    _channels[channel] = {++_lastPlayback, std::move(samples)};
    return _lastPlayback;
}

void Mixer::Adjust(int playback, float volume, bool paused)
{
    const int channel = ChannelOf(playback);
    if (channel < 0)
        return;
    Mix_Volume(channel, MixerVolume(volume));
    if (paused == (Mix_Paused(channel) != 0))
        return;
    if (paused)
        Mix_Pause(channel);
    else
        Mix_Resume(channel);
}

void Mixer::Stop(int playback)
{
    const int channel = ChannelOf(playback);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    _channels[channel] = {};
}

Mixer::Samples Mixer::Load(const Sound& sound)
{
    // A kept null stands for an earlier failure and is returned without another try.
    if (const auto kept = _shortSounds.find(sound.file); kept != _shortSounds.end())
        return kept->second;

    Samples samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(sound.file.c_str()))
        samples = Samples(chunk, Mix_FreeChunk);
    else
        Log::Warning("The sound {} cannot be played: {}", sound.path, Mix_GetError());
    // A failure is remembered too, so that it is reported once.
    if (!samples || sound.seconds <= SHORT_SOUND_SECONDS)
        _shortSounds[sound.file] = samples;
    return samples;
}

int Mixer::ChannelOf(int playback) const
{
    if (playback != NO_PLAYBACK)
        for (int channel = 0; channel < CHANNEL_COUNT; ++channel)
            if (_channels[channel].playback == playback)
                return channel;
    return -1;
}
