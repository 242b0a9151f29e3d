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

        // The file itself is at fault, as opposed to a full disk or a lock that will pass.
        bool damaged;
    };

    // Creates the file if there is none, and reads all of it.
    PrefsFile(const std::string& fileName, Prefs::Values& values);

    // All or nothing. A key without a value is removed.
    void Write(const std::set<std::string>& keys, const Prefs::Values& values);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};
