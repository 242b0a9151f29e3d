#pragma once

#include "bake/sound/Clip.h"

namespace bake::sound {

// The arguments of SoX's `synth` and a chain of its effects, written as on its command line. Noise is the same in
// every run. Results come back well below full scale, for the caller to raise; one that clipped even so is thrown.
Clip SoxSynth(const std::string& synth, const std::string& effects);
Clip SoxEffects(Clip mono, const std::string& effects);

} // namespace bake::sound
