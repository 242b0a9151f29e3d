/*
 * Tags the services' log lines with a common prefix and reads boolean text.
 */
#include "sdk/KS_Utils.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>

namespace KestovaSDK {

void KS_Utils::Log(std::string_view message, LogType type)
{
    using Level = ::Log::Level;
    const Level level = type == LogType::Info ? Level::Info : type == LogType::Warning ? Level::Warning : Level::Error;
    ::Log::Write(level, fmt::format("====> Kestova SDK: {}", message));
}

bool KS_Utils::StringToBool(std::string_view text)
{
    // Lengths must match too, so "TRUE" passes but "true " does not.
    return std::ranges::equal(text, std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
}

} // namespace KestovaSDK
