/*
 * Copies one remote value into the preference that KS_Data reads, provided that its type matches
 * the table's and its number fits. The storage forms here must agree with the getters there:
 * numbers and booleans as ints, floats and strings as text.
 */
#include "sdk/RemoteCache.h"

#include "engine/platform/Prefs.h"
#include "sdk/KS_Data.h"
#include "sdk/KS_RemoteConfig.h"
#include "sdk/KS_Utils.h"
#include "sdk/clients/RemoteConfigClient.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

namespace KestovaSDK {

namespace {

// False for infinities and for what is not a number, too.
template <typename T>
bool FitsIn(double number)
{
    // Compared as a double, before any narrowing, because casting an out-of-range double to int is
    // undefined: 3e9 is refused for an int.
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

bool Store(const std::string& name, DATA_TYPE type, const RemoteValue& value)
{
    // At most one of these is not null, the one for the alternative that the value holds.
    const auto* number = std::get_if<double>(&value);
    const auto* flag = std::get_if<bool>(&value);
    const auto* text = std::get_if<std::string>(&value);

    // Truncating first matches the cast below: 3.7 is stored as 3, and 2147483647.9 still fits.
    if (type == DATA_TYPE::NUMBER && number && FitsIn<int>(std::trunc(*number)))
        Prefs::SetInt(name, static_cast<int>(*number));
    else if (type == DATA_TYPE::FLOAT && number && FitsIn<float>(*number))
        Prefs::SetText(name, fmt::format("{}", *number));
    else if (type == DATA_TYPE::BOOLEAN && flag)
        Prefs::SetInt(name, KS_Utils::BoolToInt(*flag));
    else if (type == DATA_TYPE::STRING && text)
        Prefs::SetText(name, *text);
    else
        return false;
    return true;
}

// Reads the value back through KS_Data, so the log shows what the getters now return. Floats take
// the default case, as their preference holds text.
std::string ValueAndType(const std::string& name, DATA_TYPE type)
{
    switch (type) {
        case DATA_TYPE::NUMBER: return fmt::format("{}, type Number", KS_Data::GetIntData(name));
        case DATA_TYPE::BOOLEAN: return fmt::format("{}, type Boolean", KS_Data::GetBoolData(name));
        default: return fmt::format("{}, type String", KS_Data::GetStringData(name));
    }
}

} // namespace

void CacheRemoteValue(const RemoteConfigData& variable, const RemoteConfigClient& client)
{
    const std::string& name = variable.VariableName;
    const RemoteValue value = client.GetValue(name);
    // An empty value means that the client had nothing to give and passes in silence. Only a value
    // of the wrong type or range earns the warning.
    if (Store(name, variable.Type, value))
        KS_Utils::Log(fmt::format("Remote Config fetch success! variable: {}, value: {}", name,
                                  ValueAndType(name, variable.Type)));
    else if (!std::holds_alternative<std::monostate>(value))
        KS_Utils::Log(fmt::format("Remote Config variable {} has an unusable value", name), KS_Utils::LogType::Warning);
}

} // namespace KestovaSDK
