/*
 * Collects the log's warnings and errors through one listener; lines that a test takes are
 * removed, and errors still left at destruction fail it.
 */
#include "support/LogWatch.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

int Take(std::vector<std::string>& lines, const std::string& part)
{
    return static_cast<int>(std::erase_if(lines, [&](const auto& line) { return line.find(part) != line.npos; }));
}

} // namespace

LogWatch::LogWatch()
{
    Log::SetListener([this](Log::Level level, std::string_view message) {
        if (level != Log::Level::Info)
            (level == Log::Level::Error ? _errors : _warnings).emplace_back(message);
    });
}

LogWatch::~LogWatch()
{
    // The listener holds `this`, so it has to go before the lists do.
    Log::SetListener({});
    for (const std::string& error : _errors)
        ADD_FAILURE() << "logged an error: " << error;
}

int LogWatch::TakeErrors(const std::string& part)
{
    return Take(_errors, part);
}

int LogWatch::TakeWarnings(const std::string& part)
{
    return Take(_warnings, part);
}
