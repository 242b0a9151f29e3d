/*
 * Reads, writes, lists and fingerprints files for the baking tools. Writing only what differs and
 * listing in a fixed order keep repeated runs from touching or reordering anything that is
 * unchanged.
 */
#include "bake/Files.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>

namespace bake {

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that did not open gets no size query; the read below then fails and throws. An empty
    // file reads zero bytes and succeeds.
    std::string bytes(file ? fs::file_size(path) : 0, '\0');
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
    return bytes;
}

std::string ReadFileOrEmpty(const fs::path& path)
{
    return fs::exists(path) ? ReadFile(path) : std::string();
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check must come after it to notice a full disk.
    file.close();
    if (!file)
        throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    fs::rename(temporary, path);
}

void WriteFileIfChanged(const fs::path& path, std::string_view bytes)
{
    if (!fs::exists(path) || ReadFile(path) != bytes)
        WriteFile(path, bytes);
}

std::vector<fs::path> ListFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(folder))
        return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    // Directory order differs between systems; sorting makes hashes built from this list
    // repeatable.
    std::ranges::sort(files);
    return files;
}

void RemoveAllBut(const fs::path& folder, const std::set<fs::path>& keep)
{
    // The paths in `keep` must be spelled as ListFiles gives them, starting with `folder`. Hidden
    // files are not listed and so survive.
    for (const fs::path& file : ListFiles(folder))
        if (!keep.contains(file))
            fs::remove(file);
}

void MirrorFolder(const fs::path& from, const fs::path& to)
{
    std::set<fs::path> copies;
    for (const fs::path& file : ListFiles(from)) {
        // With `from` as a and `to` as b, a/x/y.txt becomes b/x/y.txt.
        const fs::path copy = to / file.lexically_relative(from);
        WriteFileIfChanged(copy, ReadFile(file));
        copies.insert(copy);
    }
    RemoveAllBut(to, copies);
}

std::string Hash(std::string_view bytes)
{
    // 64-bit FNV-1a.
    uint64_t hash = 0xcbf29ce484222325;
    // Bytes are taken unsigned, since a negative char would flip the upper bits of the hash too.
    for (const unsigned char byte : bytes)
        hash = (hash ^ byte) * 0x100000001b3;
    // Zero padding fixes the length at 16 digits.
    return fmt::format("{:016x}", hash);
}

} // namespace bake
