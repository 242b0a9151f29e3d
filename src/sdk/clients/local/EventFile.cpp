/*
 * Turns each event into one line of JSON and appends it to the event file, opening the file anew
 * each time. Before writing, a file that the line would overfill is renamed, and the append then
 * creates a fresh one. Any failure along the way ends up as one text, which decides whether to
 * warn.
 */
#include "sdk/clients/local/EventFile.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlainFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>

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
    // Text stays a JSON string and a number stays a number. If a name occurs twice, the later
    // value wins.
    for (const EventParam& param : params)
        std::visit([&](const auto& value) { values[param.name] = value; }, param.value);
    const Json event = {{"service", service}, {"name", name}, {"params", values}};
    // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced, where the
    // default handler would throw.
    return event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

// Nothing when there is room, and otherwise why there is none.
std::string MakeRoom(const std::string& path, std::size_t bytes)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // An error, such as the file not existing yet, counts as room, and opening it then settles the
    // matter. With 1048500 bytes present, a line of 76 just fits the limit of 1048576, while one
    // of 77 forces the rename.
    if (error || size + bytes <= EventFile::MAX_BYTES)
        return {};
    // What stands in the older events' place is named, since the file itself is fine.
    fs::rename(path, path + ".1", error);
    return error ? fmt::format("{}.1 cannot take the older events: {}", path, error.message()) : std::string();
}

} // namespace

void EventFile::Append(std::string_view service, const std::string& name, const EventParams& params)
{
    const std::string path = Device::Current().DataFolder() + "/events.jsonl";
    const std::string line = LineOf(service, name, params);
    std::string failure = MakeRoom(path, line.size());
    if (failure.empty()) {
        if (const PlainFile file(path, O_WRONLY | O_APPEND | O_CREAT, failure); file)
            failure = file.WriteAll(line);
    }
    const bool failed = !failure.empty();
    // The flag takes the new outcome and gives back the old one, so only the first failure in a
    // row warns. A success clears it, and a later failure warns again.
    if (!std::exchange(PerRun<WriteState>().isFailing, failed) && failed)
        Log::Warning("Events cannot be written to {} ({})", path, failure);
}

} // namespace KestovaSDK
