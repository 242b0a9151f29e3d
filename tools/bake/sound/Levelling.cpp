#include "bake/sound/Levelling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double EFFECT_LOUDNESS_DB = -17;
constexpr double TUNE_LOUDNESS_DB = -20;
constexpr double SILENCE_DB = -80;

// The ear sums loudness over about this long, which is why a click may peak higher than a hum.
constexpr double MOMENT_SECONDS = 0.15;
constexpr double BASS_CUT_HZ = 150;

// Peaks are pressed down by no more than this; a spikier sound stays quieter instead of losing its snap.
constexpr double MOST_LIMITING_DB = 6;
constexpr double LIMITER_ATTACK_SECONDS = 0.002;
constexpr double LIMITER_RELEASE_SECONDS = 0.02;

// The level in dBFS of the loudest stretch of so many frames.
double Loudest(const Clip& clip, size_t window)
{
    const Clip mono = clip.Mono();
    const double follow = 2 * std::numbers::pi * BASS_CUT_HZ / SAMPLE_RATE;
    std::vector<double> energy(mono.samples.size() + 1); // summed up to each frame
    double bass = 0;
    double most = 0;
    for (size_t i = 1; i < energy.size(); ++i) {
        bass += follow * (mono.samples[i - 1] - bass);
        const double rest = mono.samples[i - 1] - bass;
        energy[i] = energy[i - 1] + rest * rest;
        most = std::max(most, energy[i] - energy[i > window ? i - window : 0]);
    }
    return 10 * std::log10(most / double(std::max<size_t>(window, 1)) + 1e-20);
}

// Turns the clip down around each peak above the ceiling, easing in before it and out after it.
void Limit(Clip& clip)
{
    const float ceiling = FromDecibels(PEAK_CEILING_DB);
    std::vector<float> gain(clip.Frames(), 1);
    for (size_t i = 0; i < clip.samples.size(); ++i)
        if (const float size = std::abs(clip.samples[i]); size > ceiling)
            gain[i / clip.channels] = std::min(gain[i / clip.channels], ceiling / size);

    const float attack = 1 / float(FramesIn(LIMITER_ATTACK_SECONDS));
    const float release = 1 / float(FramesIn(LIMITER_RELEASE_SECONDS));
    for (size_t i = gain.size() - 1; i > 0; --i)
        gain[i - 1] = std::min(gain[i - 1], gain[i] + (1 - gain[i]) * attack);
    for (size_t i = 1; i < gain.size(); ++i)
        gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * release);

    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] *= gain[i / clip.channels];
}

void Level(Clip& clip, double loudness, double target)
{
    if (!(loudness > SILENCE_DB))
        throw std::runtime_error("the sound is silent");
    clip.Scale(
        std::min(FromDecibels(target - loudness), FromDecibels(PEAK_CEILING_DB + MOST_LIMITING_DB) / clip.Peak()));
    Limit(clip);
}

} // namespace

double EffectLoudness(const Clip& clip)
{
    return Loudest(clip, FramesIn(MOMENT_SECONDS));
}

void LevelEffect(Clip& clip, double trim)
{
    Level(clip, EffectLoudness(clip), EFFECT_LOUDNESS_DB + trim);
}

void LevelTune(Clip& clip)
{
    Level(clip, Loudest(clip, clip.Frames()), TUNE_LOUDNESS_DB);
}

} // namespace bake::sound
