#pragma once

#include <string_view>

namespace KestovaSDK::KS_Utils {

enum class LogType { Error = 1, Warning = 2, Info = 3 };

// The services' own line in the game's log.
void Log(std::string_view message, LogType type = LogType::Info);

// Only "true", in any case, and only 1 are true.
bool StringToBool(std::string_view text);
constexpr bool IntToBool(int value)
{
    return value == 1;
}
constexpr int BoolToInt(bool value)
{
    return value ? 1 : 0;
}

} // namespace KestovaSDK::KS_Utils
