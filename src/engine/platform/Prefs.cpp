#include "engine/platform/Prefs.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/PrefsFile.h"

#include <sys/file.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FolderLock = std::unique_ptr<std::FILE, CloseFile>;

struct Store {
    Prefs::Values values;
    std::set<std::string> unsavedKeys;
    FolderLock lock;
    std::optional<PrefsFile> file;
    bool failing = false;
};

// Nothing when another game holds it. The system lifts the lock however the process ends, so it is never stale.
FolderLock LockFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    const fs::path lockFile = folder / "lock";
    FolderLock lock(std::fopen(lockFile.c_str(), "ae"));
    if (!lock)
        throw std::system_error(errno, std::generic_category(), fmt::format("{} cannot be opened", lockFile.string()));
    if (flock(fileno(lock.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return nullptr;
    return lock;
}

// Under a name that no earlier casualty has, together with its write-ahead log.
std::string SetAside(const std::string& fileName)
{
    std::string newName;
    for (int number = 1; newName.empty() || fs::exists(newName); ++number)
        newName = fmt::format("{}.damaged-{}", fileName, number);
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(fileName + suffix))
            fs::rename(fileName + suffix, newName + suffix);
    return newName;
}

void OpenFile(Store& store, const std::string& fileName)
{
    try {
        store.file.emplace(fileName, store.values);
    } catch (const PrefsFile::Failure& failure) {
        if (!failure.damaged || !fs::exists(fileName))
            throw std::runtime_error(fmt::format("{}: {}", fileName, failure.what()));
        const std::string keptAs = SetAside(fileName);
        Log::Warning("The saved progress cannot be read ({}). It is kept as {}, and the game starts afresh.",
                     failure.what(), keptAs);
        store.file.emplace(fileName, store.values);
    }
}

template <typename T>
const T* Find(std::string_view key)
{
    const auto entry = Prefs::All().find(key);
    return entry == Prefs::All().end() ? nullptr : std::get_if<T>(&entry->second);
}

void Set(std::string_view key, Prefs::Value value)
{
    Store& store = PerRun<Store>();
    const auto [entry, added] = store.values.try_emplace(std::string(key));
    if (!added && entry->second == value)
        return;
    entry->second = std::move(value);
    store.unsavedKeys.emplace(key);
}

} // namespace

int Prefs::GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Prefs::GetText(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool Prefs::Has(std::string_view key)
{
    return All().contains(key);
}

const Prefs::Values& Prefs::All()
{
    return PerRun<Store>().values;
}

void Prefs::SetInt(std::string_view key, int value)
{
    Set(key, value);
}

void Prefs::SetText(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Prefs::Remove(std::string_view key)
{
    Store& store = PerRun<Store>();
    store.unsavedKeys.emplace(key);
    store.values.erase(std::string(key));
}

void Prefs::Open(const std::string& dataFolder)
{
    Store& store = PerRun<Store>();
    try {
        const fs::path folder = fs::absolute(dataFolder);
        store.lock = LockFolder(folder);
        if (store.lock)
            OpenFile(store, folder / "prefs.sqlite3");
    } catch (const std::runtime_error& failure) {
        Log::Warning("Progress will not be saved: the folder {} cannot be used ({}).", dataFolder, failure.what());
        return;
    }
    if (!store.lock)
        throw std::runtime_error(fmt::format("the game is already running with the data folder {}", dataFolder));
}

void Prefs::Commit()
{
    Store& store = PerRun<Store>();
    if (!store.file || store.unsavedKeys.empty())
        return;
    try {
        store.file->Write(store.unsavedKeys, store.values);
        store.unsavedKeys.clear();
        store.failing = false;
    } catch (const PrefsFile::Failure& failure) {
        if (!store.failing)
            Log::Error("Progress could not be saved ({}). The game will keep trying.", failure.what());
        store.failing = true;
    }
}
