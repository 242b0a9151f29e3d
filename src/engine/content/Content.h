#pragma once

#include "engine/content/Data.h"

#include <typeinfo>

// Shared, read-only content. It is freed when nothing holds it; while held, its path gives the same asset.
template <typename T>
using Asset = std::shared_ptr<const T>;

template <typename T>
void ReadRecord(T& record, const Data& data);

// Loading by resource path. A kind of asset has `static bool Exists(path)` and `static Asset<T> Read(path)`;
// any other type is a table: a record with `Describe`, read from "tables/<path>.yaml" (include Fields.h for those).
namespace Content {

// The baked content folder, and full names of the files in it.
void SetFolder(std::string folder);
std::string FileName(std::string_view relativeName);

// The YAML files of one kind ("tables", "templates"...), by resource path.
bool HasDocument(std::string_view kind, std::string_view path);
Data ReadDocument(std::string_view kind, std::string_view path);
std::vector<std::string> ListDocuments(std::string_view kind);

std::weak_ptr<const void>& CacheSlot(const std::type_info& type, const std::string& path);
[[noreturn]] void ThrowMissing(const std::type_info& type, const std::string& path);

template <typename T>
constexpr bool READS_ITSELF = requires(const std::string& path)
{
    T::Read(path);
};

template <typename T>
bool Exists(const std::string& path)
{
    if constexpr (READS_ITSELF<T>)
        return T::Exists(path);
    else
        return HasDocument("tables", path);
}

// Nothing when there is no such asset. One that exists but is broken throws a ContentError.
template <typename T>
Asset<T> Find(const std::string& path)
{
    if (const auto held = CacheSlot(typeid(T), path).lock())
        return std::static_pointer_cast<const T>(held);
    if (!Exists<T>(path))
        return nullptr;

    Asset<T> asset;
    if constexpr (READS_ITSELF<T>) {
        asset = T::Read(path);
    } else {
        auto table = std::make_shared<T>();
        ReadRecord(*table, ReadDocument("tables", path));
        asset = std::move(table);
    }
    CacheSlot(typeid(T), path) = asset;
    return asset;
}

// For an asset that has to be there.
template <typename T>
Asset<T> Load(const std::string& path)
{
    Asset<T> asset = Find<T>(path);
    if (!asset)
        ThrowMissing(typeid(T), path);
    return asset;
}

} // namespace Content

// A field that names an asset without loading it.
template <typename T>
struct AssetPath {
    std::string path;

    Asset<T> Load() const { return Content::Load<T>(path); }
};
