/*
 * Makes a uniquely named folder and deletes it with the object.
 */
#include "engine/platform/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "feasto-XXXXXX")
{
    // Replaces the X's within _path, so Path() gives the real name.
    if (!mkdtemp(_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
