#include "sdk/clients/local/EventFile.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace KestovaSDK {

namespace {

struct WriteState {
    bool isFailing = false;
};

std::string LineOf(std::string_view service, const std::string& name, const EventParams& params)
{
    using Json = nlohmann::ordered_json;
    Json values = Json::object();
    for (const EventParam& param : params)
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    const Json event = {{"service", service}, {"name", name}, {"params", values}};
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

bool MakeRoom(const std::string& path, std::size_t bytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size + bytes <= EventFile::MAX_BYTES)
        return true;
    fs::rename(path, path + ".1", error);
    return !error;
}

} // namespace

void EventFile::Append(std::string_view service, const std::string& name, const EventParams& params)
{
    const std::string path = Device::Current().DataFolder() + "/events.jsonl";
    const std::string line = LineOf(service, name, params);
    const bool failed = !MakeRoom(path, line.size()) || !(std::ofstream(path, std::ios::app) << line << std::flush);
    // The failed call left its reason here.
    const int reason = errno;
    if (!std::exchange(PerRun<WriteState>().isFailing, failed) && failed)
        Log::Warning("Events cannot be written to {} ({})", path, std::strerror(reason));
}

} // namespace KestovaSDK
