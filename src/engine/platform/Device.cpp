#include "engine/platform/Device.h"

#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

namespace {

Device* current = nullptr;

} // namespace

Device::Device(std::string dataFolder) : _dataFolder(std::move(dataFolder))
{
    if (current)
        throw std::logic_error("only one device can exist at a time");
    std::error_code error;
    std::filesystem::create_directories(_dataFolder, error);
    if (error)
        throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", _dataFolder, error.message()));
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
