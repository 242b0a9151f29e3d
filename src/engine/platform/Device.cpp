#include "engine/platform/Device.h"

#include <filesystem>
#include <stdexcept>

namespace {

Device* current = nullptr;

} // namespace

Device::Device(std::string dataFolder) : _dataFolder(std::move(dataFolder))
{
    if (current)
        throw std::logic_error("only one device can exist at a time");
    // A folder that cannot be made now (a full disk, a file in its way) is no reason not to play: the preferences
    // say so in the game and try again, and the others warn.
    std::error_code unknown;
    std::filesystem::create_directories(_dataFolder, unknown);
    current = this;
}

Device::~Device()
{
    current = nullptr;
}

Device& Device::Current()
{
    if (!current)
        throw std::logic_error("there is no device");
    return *current;
}
