#pragma once

#include "bake/sound/Clip.h"

namespace bake::sound {

// No baked sound peaks above this, in dBFS.
constexpr double PEAK_CEILING_DB = -3.2;

// Brings a clip to the loudness that all effects (or all tunes) share, plus `trim` decibels, under the ceiling.
// Throws when the clip is silent.
void LevelEffect(Clip& clip, double trim);
void LevelTune(Clip& clip);

// The loudness of an effect in dBFS: that of its loudest moment, leaving out the bass that a phone cannot play.
double EffectLoudness(const Clip& clip);

} // namespace bake::sound
