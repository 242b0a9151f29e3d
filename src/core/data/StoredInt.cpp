#include "core/data/StoredInt.h"

#include "engine/platform/Prefs.h"

#include <algorithm>

namespace DataCore {

StoredInt::StoredInt(std::string key, int fallback, int min, int max)
    : _key(std::move(key)), _fallback(fallback), _min(min), _max(max)
{
}

int StoredInt::Get() const
{
    const int stored = Prefs::GetInt(_key, _fallback);
    return stored < _min ? _fallback : std::min(stored, _max);
}

void StoredInt::Set(std::int64_t value)
{
    Prefs::SetInt(_key, static_cast<int>(std::clamp<std::int64_t>(value, _min, _max)));
}

} // namespace DataCore
