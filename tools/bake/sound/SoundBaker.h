#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

// Bakes the scores and recipes of `audioDir` into `outDir`/sounds.json and `outDir`/sounds/, redoing only the sounds
// that changed. A sheet of waveforms goes to `sheetsDir` unless that is empty. Returns the errors.
std::vector<std::string> BakeSounds(const std::filesystem::path& audioDir, const std::filesystem::path& outDir,
                                    int jobs, const std::filesystem::path& sheetsDir = {});

// A hash of the sound baker's own code, made by the build.
const char* SoundVersion();

} // namespace bake
