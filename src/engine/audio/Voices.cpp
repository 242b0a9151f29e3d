/*
 * Advances the sources under way and applies pauses to them all.
 */
#include "engine/audio/Voices.h"

#include "engine/audio/AudioSource.h"

void Voices::Add(AudioSource& source)
{
    // A restarted source moves to the end, so it is listed once.
    std::erase(_sources, Ref(source));
    _sources.emplace_back(source);
}

void Voices::Advance(float seconds)
{
    // Advance only clears a finished source's _sound; its entry goes here, on the next call.
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || !source->_sound; });
    if (!IsPaused())
        for (const auto& source : _sources)
            source->Advance(seconds);
}

std::vector<std::string> Voices::PlayingSounds() const
{
    std::vector<std::string> paths;
    for (const auto& source : _sources)
        if (!IsPaused() && source && source->IsSounding())
            paths.push_back(source->_sound->path);
    return paths;
}

void Voices::SetPaused(Audio::PauseReason reason, bool paused)
{
    // Background is 1 and Covered 2: with both set, lifting Background turns 3 into 2, still
    // paused.
    const unsigned bit = 1u << static_cast<int>(reason);
    _pauseReasons = paused ? _pauseReasons | bit : _pauseReasons & ~bit;
    for (const auto& source : _sources)
        if (source)
            source->UpdateChannel();
}
