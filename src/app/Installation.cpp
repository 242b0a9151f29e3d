/*
 * Locates the game's content and the player's data. Content is searched for relative to the
 * running executable, while the data folder comes from environment variables.
 */
#include "app/Installation.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

fs::path PathFromEnvironment(const char* name)
{
    // getenv gives null for an unset variable, and a path must not be built from null, so unset
    // becomes an empty path.
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::string Installation::Version()
{
    return FEASTO_VERSION;
}

std::string Installation::ProgramFolder()
{
    return fs::read_symlink("/proc/self/exe").parent_path();
}

std::string Installation::ContentFolder()
{
    const fs::path programFolder = ProgramFolder();
    for (const char* place : {"content", FEASTO_INSTALLED_CONTENT}) {
        // Joining with an absolute place discards programFolder, so the installed place may be
        // absolute or relative.
        const fs::path folder = (programFolder / place).lexically_normal();
        if (fs::exists(folder / "scenes/Boot.yaml"))
            return folder;
    }
    throw std::runtime_error("the game's content is missing: it belongs in " + (programFolder / "content").string());
}

std::string Installation::UserDataFolder()
{
    // A relative XDG_DATA_HOME is passed over, as is an unset one, and HOME is tried next.
    if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "feasto";
    if (const fs::path home = PathFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/feasto";
    throw std::runtime_error("there is no home folder to keep progress in: name one with --data-dir");
}

void Installation::MakeNamedDataFolder(const std::string& folder)
{
    std::error_code error;
    // The error_code form does not throw, which leaves the choice of fatal errors to the test
    // below.
    fs::create_directories(folder, error);
    if (error == std::errc::not_a_directory || error == std::errc::file_exists)
        throw std::runtime_error("cannot use the data folder " + folder + ": " + error.message());
}
