#pragma once

#include "engine/platform/Prefs.h"

#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;

// The SQLite database behind the preferences.
// Whatever goes wrong with it is thrown as a Failure.
class PrefsFile {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& reason, bool isDamaged) : std::runtime_error(reason), damaged(isDamaged) {}

        // The database read the file and found it malformed or not a database at all. Anything else, such as a
        // full disk, a refused permission or a lock, is no fault of the file.
        bool damaged;
    };

    enum class Access {
        // Creates the file if there is none.
        ReadWrite,
        ReadOnly,
        // Reads the file alone, needing nothing beside it: only for a file without a write-ahead log.
        Snapshot,
    };

    // Reads all of it. Only a file opened for writing takes writes.
    PrefsFile(const std::string& fileName, Prefs::Values& values, Access access = Access::ReadWrite);

    // All or nothing. A key without a value is removed.
    void Write(const std::set<std::string>& keys, const Prefs::Values& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
