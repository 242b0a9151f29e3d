/*
 * Reads remote variables from the preferences, falling back on the default text in the table. Each
 * getter looks the key up in the table first, so a key missing there reads as zero, false or empty
 * even if a preference of that name exists.
 */
#include "sdk/KS_Data.h"

#include "engine/platform/Prefs.h"
#include "sdk/AnalyticsManager.h"
#include "sdk/KS_Utils.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace KestovaSDK {

namespace {

const RemoteConfigData* FindVariable(std::string_view key)
{
    // A read made while there is no manager is treated like an unknown key.
    const Ref<AnalyticsManager> manager = AnalyticsManager::Instance();
    const RemoteConfigData* variable = manager ? manager->GetRemoteConfigData(key) : nullptr;
    if (!variable)
        KS_Utils::Log(fmt::format("Fetching Remote Config Data Key {} not found!", key), KS_Utils::LogType::Warning);
    return variable;
}

// Accepts the text only as a whole: as an int, "12" gives 12, while "12px", "3.5", an empty text
// or an overflowing number gives the fallback.
template <typename Number>
Number Parse(const std::string& text, Number fallback = 0)
{
    Number number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end && std::isfinite(number) ? number : fallback;
}

} // namespace

int KS_Data::GetIntData(std::string_view key)
{
    const RemoteConfigData* variable = FindVariable(key);
    return variable ? Prefs::GetInt(key, Parse<int>(variable->DefaultValue)) : 0;
}

bool KS_Data::GetBoolData(std::string_view key)
{
    using namespace KS_Utils;
    const RemoteConfigData* variable = FindVariable(key);
    return variable && IntToBool(Prefs::GetInt(key, BoolToInt(StringToBool(variable->DefaultValue))));
}

std::string KS_Data::GetStringData(std::string_view key)
{
    const RemoteConfigData* variable = FindVariable(key);
    return variable ? Prefs::GetText(key, variable->DefaultValue) : "";
}

float KS_Data::GetFloatData(std::string_view key)
{
    const RemoteConfigData* variable = FindVariable(key);
    // Floats are cached as text, so the preference is parsed first, then the default, and 0
    // remains if neither parses.
    return variable ? Parse(Prefs::GetText(key), Parse<float>(variable->DefaultValue)) : 0;
}

} // namespace KestovaSDK
