#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

namespace fs = std::filesystem;

// Whole files. Failures throw. A write goes through a temporary name, so no reader ever sees half a file.
std::string ReadFile(const fs::path& path);
std::string ReadFileOrEmpty(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);
void WriteFileIfChanged(const fs::path& path, std::string_view bytes);

// Folders. Listing is recursive, sorted and skips hidden files; a missing folder is an empty one.
std::vector<fs::path> ListFiles(const fs::path& folder);
void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& keep);
void MirrorFolder(const fs::path& from, const fs::path& to);

// A short fingerprint. Stamps are made of these, never of file times, so a baked folder can be copied.
std::string Hash(std::string_view bytes);

} // namespace bake
