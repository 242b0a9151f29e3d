#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ArtReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    size_t spritesBaked = 0;
};

// Bakes the SVG files of `artDir` into `outDir`/sprites.json and `outDir`/atlases/, redoing only the files whose
// sprites changed. Contact sheets go to `sheetsDir` unless that is empty.
ArtReport BakeArt(const std::filesystem::path& artDir, const std::filesystem::path& outDir,
                  const std::filesystem::path& sheetsDir, int jobs);

// A hash of the art baker's own code, made by the build.
const char* ArtVersion();

} // namespace bake
