#pragma once

#include "bake/sound/Clip.h"

#include <filesystem>

namespace bake::sound {

// Plays an ABC score as a stereo loop exactly as long as its bars, or as a mono jingle left to ring out.
// Both are levelled. Anything that abc2midi complains of, a bar of the wrong length included, is thrown.
Clip RenderTune(const std::filesystem::path& score);
Clip RenderJingle(const std::filesystem::path& score);

} // namespace bake::sound
