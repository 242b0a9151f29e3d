/*
 * Finds and reads content files under one folder and holds the cache behind the Find template. A
 * kind and a resource path become a file name through DocumentName, and FileName puts the folder
 * in front. The folder is looked up at each call, so SetFolder must come before the first lookup.
 */
#include "engine/content/Content.h"

#include "engine/base/Names.h"
#include "engine/base/PerRun.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeindex>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

struct Library {
    std::string folder;
    // Keyed by type as well as path, so two kinds of asset may share a path; weak, so the cache
    // keeps nothing alive.
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::weak_ptr<const void>>> assets;
};

std::string DocumentName(std::string_view kind, std::string_view path)
{
    return fmt::format("{}/{}.yaml", kind, path);
}

} // namespace

void Content::SetFolder(std::string folder)
{
    PerRun<Library>().folder = std::move(folder);
}

std::string Content::FileName(std::string_view relativeName)
{
    return fmt::format("{}/{}", PerRun<Library>().folder, relativeName);
}

bool Content::HasDocument(std::string_view kind, std::string_view path)
{
    std::error_code error;
    // With an error code, a place that cannot be examined counts as absent instead of throwing.
    return fs::is_regular_file(FileName(DocumentName(kind, path)), error);
}

Data Content::ReadDocument(std::string_view kind, std::string_view path)
{
    const std::string name = DocumentName(kind, path);
    const std::ifstream file(FileName(name));
    if (!file)
        throw ContentError(name + ": cannot be read");
    std::ostringstream text;
    text << file.rdbuf();
    return Data::Parse(text.str(), name);
}

std::vector<std::string> Content::ListDocuments(std::string_view kind)
{
    const fs::path folder = FileName(kind);
    std::vector<std::string> paths;
    std::error_code error;
    // A missing folder yields the end iterator and thus an empty list; "a/b.yaml" is listed as
    // "a/b".
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.path().extension() == ".yaml")
            paths.push_back(entry.path().lexically_relative(folder).replace_extension().generic_string());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}

std::weak_ptr<const void>& Content::CacheSlot(const std::type_info& type, const std::string& path)
{
    // Makes an empty slot on first use, which locks to null and so reads as a miss.
    return PerRun<Library>().assets[type][path];
}

void Content::ThrowMissing(const std::type_info& type, const std::string& path)
{
    throw ContentError(fmt::format("there is no {} \"{}\"", TypeName(type), path));
}
