#pragma once

#include <filesystem>
#include <vector>

namespace bake::sound {

// Draws baked WAV files into one PNG: for each its name and levels, its waveform, and its spectrogram.
void WriteSoundSheet(const std::vector<std::filesystem::path>& sounds, const std::filesystem::path& sheet);

} // namespace bake::sound
