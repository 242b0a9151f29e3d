/*
 * Guards whole numbers in the preferences on both ways: reads replace what is out of range and
 * warn, writes clamp. Reading never repairs the stored value, so a damaged one stays until the
 * next write.
 */
#include "core/data/StoredInt.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace DataCore {

namespace {

// Values are read often, so each damaged one is reported once a run.
struct ReportedKeys {
    std::set<std::string, std::less<>> keys;
};

std::string ShowStoredValue(std::string_view key)
{
    // Shows a text in quotes, so that a stored "12" can be told from the number 12.
    const auto entry = Prefs::All().find(key);
    if (entry == Prefs::All().end())
        return "none";
    if (const int* number = std::get_if<int>(&entry->second))
        return std::to_string(*number);
    return fmt::format("\"{}\"", std::get<std::string>(entry->second));
}

} // namespace

void WarnOfStoredValue(const std::string& key, std::string_view why, std::string_view used)
{
    if (PerRun<ReportedKeys>().keys.insert(key).second)
        Log::Warning("The saved {} is {}, which {}: it reads as {}.", key, ShowStoredValue(key), why, used);
}

StoredInt::StoredInt(std::string key, int fallback, int min, int max)
    : _key(std::move(key)), _fallback(fallback), _min(min), _max(max)
{
}

int StoredInt::Get() const
{
    const auto entry = Prefs::All().find(_key);
    if (entry == Prefs::All().end())
        return _fallback;
    const int* stored = std::get_if<int>(&entry->second);
    // With a range of 0 to 3 and a fallback of 0, a stored 5 reads as 3, while -1 or a text reads
    // as 0.
    const int used = !stored || *stored < _min ? _fallback : std::min(*stored, _max);
    if (!stored || used != *stored)
        WarnOfStoredValue(_key, fmt::format("no play can give (it runs from {} to {})", _min, _max),
                          used < _min ? "not yet set" : std::to_string(used));
    return used;
}

void StoredInt::Set(std::int64_t value)
{
    // Clamping happens in 64 bits, before the cast, so a sum from Add beyond the int range
    // saturates instead of wrapping.
    Prefs::SetInt(_key, static_cast<int>(std::clamp<std::int64_t>(value, _min, _max)));
}

} // namespace DataCore
