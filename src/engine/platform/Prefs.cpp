#include "engine/platform/Prefs.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/platform/PlainFile.h"
#include "engine/platform/PrefsFile.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <utility>

namespace {

namespace fs = std::filesystem;

// A save that could not be opened is tried again at most this often, and only with something to store.
constexpr double REOPEN_SECONDS = 5;
constexpr const char* FILE_NAME = "prefs.sqlite3";

struct Store {
    Prefs::Values values;
    std::set<std::string> unsavedKeys;
    std::unique_ptr<PlainFile> lock;
    std::optional<PrefsFile> file;
    fs::path folder;
    std::vector<std::string> keptWith;
    bool failing = false;
    bool holdsTheSave = true;
    bool saving = false;
    double nextOpen = 0;
    Signal<bool> savingChanged;
};

struct LockedByAnother {};

// The system lifts the lock however the process ends, so it is never stale.
std::unique_ptr<PlainFile> LockFolder(const fs::path& folder)
{
    const auto unusable = [&](std::string_view reason) {
        return std::runtime_error(fmt::format("the folder {} cannot be used ({})", folder.string(), reason));
    };
    try {
        fs::create_directories(folder);
    } catch (const fs::filesystem_error& failure) {
        throw unusable(failure.what());
    }
    const fs::path lockFile = folder / "lock";
    std::string failure;
    auto lock = std::make_unique<PlainFile>(lockFile, O_RDONLY | O_CREAT, failure);
    if (!*lock)
        throw unusable(fmt::format("{} cannot be opened: {}", lockFile.string(), failure));
    if (flock(lock->Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw LockedByAnother();
    return lock;
}

// Under a name that no earlier casualty has, together with its write-ahead log and what belongs with it.
std::string SetAside(const fs::path& folder, const std::vector<std::string>& keptWith)
{
    std::vector<std::string> names{FILE_NAME};
    names.insert(names.end(), keptWith.begin(), keptWith.end());
    const auto isTaken = [&](const std::string& suffix) {
        return std::ranges::any_of(names,
                                   [&](const std::string& name) { return fs::exists(folder / (name + suffix)); });
    };
    std::string suffix;
    for (int number = 1; suffix.empty() || isTaken(suffix); ++number)
        suffix = fmt::format(".damaged-{}", number);

    const std::string fileName = folder / FILE_NAME;
    for (const char* part : {"-wal", "-shm"})
        if (fs::exists(fileName + part))
            fs::rename(fileName + part, fileName + suffix + part);
    for (const std::string& name : names)
        if (fs::exists(folder / name))
            fs::rename(folder / name, folder / (name + suffix));
    return fileName + suffix;
}

// Why the database should not be handed the file, if it should not: one of them may stop the thread at a read.
std::optional<std::string> RefusedFile(const std::string& fileName)
{
    for (const char* part : {"", "-wal", "-shm"})
        if (PlainFile::IsOtherThanPlain(fileName + part))
            return fmt::format("{}{}: {}", fileName, part, PlainFile::NOT_PLAIN);
    return std::nullopt;
}

// What can be read of a save that cannot be written, without a change to any file.
std::optional<Prefs::Values> ReadOnly(const std::string& fileName)
{
    std::error_code unknown;
    if (PlainFile::IsOtherThanPlain(fileName) || !fs::exists(fileName, unknown))
        return std::nullopt;
    Prefs::Values values;
    // What stands in the place of the write-ahead log is not one.
    const bool noLog = !fs::exists(fileName + "-wal", unknown) || PlainFile::IsOtherThanPlain(fileName + "-wal");
    for (const auto access : {PrefsFile::Access::ReadOnly, PrefsFile::Access::Snapshot}) {
        if (access == PrefsFile::Access::ReadOnly && RefusedFile(fileName))
            continue;
        if (access == PrefsFile::Access::Snapshot && !noLog)
            continue;
        try {
            const PrefsFile file(fileName, values, access);
            return values;
        } catch (const std::exception&) {
        }
    }
    return std::nullopt;
}

void SetSaving(Store& store, bool saving)
{
    if (std::exchange(store.saving, saving) != saving)
        store.savingChanged.Emit(saving);
}

// Takes the folder and the file for writing, or says why it cannot. At the first opening, the values are read from
// the file, and a damaged file is set aside.
void OpenForWriting(Store& store, bool first)
{
    if (!store.lock)
        store.lock = LockFolder(store.folder);
    const std::string fileName = store.folder / FILE_NAME;
    if (const auto refusal = RefusedFile(fileName))
        throw std::runtime_error(*refusal);
    Prefs::Values read;
    try {
        store.file.emplace(fileName, read);
    } catch (const PrefsFile::Failure& failure) {
        if (!first || !failure.damaged || !fs::exists(fileName))
            throw std::runtime_error(fmt::format("{}: {}", fileName, failure.what()));
        std::string keptAs;
        try {
            keptAs = SetAside(store.folder, store.keptWith);
        } catch (const fs::filesystem_error& refusal) {
            throw std::runtime_error(fmt::format("{} is damaged ({}) and cannot be set aside ({})", fileName,
                                                 failure.what(), refusal.what()));
        }
        Log::Warning("The saved progress cannot be read ({}). It is kept as {}, and the game starts afresh.",
                     failure.what(), keptAs);
        store.file.emplace(fileName, read);
    }
    // Later, what this run holds is newer than the file, which nothing else has written meanwhile.
    if (first)
        store.values = std::move(read);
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

bool Prefs::IsSaving()
{
    return PerRun<Store>().saving;
}

Signal<bool>& Prefs::SavingChanged()
{
    return PerRun<Store>().savingChanged;
}

bool Prefs::HoldsTheSave()
{
    return PerRun<Store>().holdsTheSave;
}

void Prefs::Open(const std::string& dataFolder, std::vector<std::string> keptWith)
{
    Store& store = PerRun<Store>();
    store.keptWith = std::move(keptWith);
    std::error_code unknown;
    store.folder = fs::absolute(dataFolder, unknown);
    try {
        OpenForWriting(store, true);
        store.saving = true;
        return;
    } catch (const LockedByAnother&) {
        throw std::runtime_error(fmt::format("the game is already running with the data folder {}", dataFolder));
    } catch (const std::runtime_error& failure) {
        store.file.reset();
        Log::Warning("Progress will not be saved: {}.", failure.what());
    }

    const std::string fileName = store.folder / FILE_NAME;
    if (auto read = ReadOnly(fileName)) {
        store.values = std::move(*read);
        Log::Warning("The saved progress is read, but nothing new will be saved until {} can be written.", fileName);
    } else {
        std::error_code error;
        std::error_code unknown;
        const bool isThere =
            fs::exists(fileName, error) || fs::is_symlink(fileName, unknown) || PlainFile::IsOtherThanPlain(fileName);
        // A save that is there, or may be, but cannot be read is kept for a later game: this one must not write over
        // it. A link to nothing may lead to a disk that is away. A file in the folder's way leaves no room for one.
        store.holdsTheSave = !isThere && (!error || error == std::errc::not_a_directory);
    }
    store.nextOpen = Time::RealNow() + REOPEN_SECONDS;
}

void Prefs::Commit()
{
    Store& store = PerRun<Store>();
    if (store.unsavedKeys.empty())
        return;
    if (!store.file && store.holdsTheSave && !store.folder.empty() && Time::RealNow() >= store.nextOpen) {
        store.nextOpen = Time::RealNow() + REOPEN_SECONDS;
        try {
            OpenForWriting(store, false);
            Log::Info("The saved progress can be written again.");
        } catch (const std::exception&) {
            store.file.reset();
        } catch (const LockedByAnother&) {
        }
    }
    if (!store.file)
        return;
    try {
        store.file->Write(store.unsavedKeys, store.values);
        store.unsavedKeys.clear();
        store.failing = false;
        SetSaving(store, true);
    } catch (const PrefsFile::Failure& failure) {
        if (!store.failing)
            Log::Error("Progress could not be saved ({}). The game will keep trying.", failure.what());
        store.failing = true;
        SetSaving(store, false);
    }
}
