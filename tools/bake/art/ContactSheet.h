#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace bake {

// Draws the sprites of some baked files, as the game will get them, each with its name, size, rectangle and pivot.
void WriteContactSheet(const std::vector<const nlohmann::json*>& bakedFiles, const std::filesystem::path& bakedFolder,
                       const std::filesystem::path& sheet);

} // namespace bake
