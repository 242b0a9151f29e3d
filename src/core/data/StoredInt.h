#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace DataCore {

// A whole number in the stored preferences that stays within its range, whatever the file holds.
// A stored value below the range reads as the fallback and one above it as the maximum, with a warning; writing
// saturates.
class StoredInt {
public:
    // Far more than anyone plays, and small enough for sums and screens to cope with.
    static constexpr int MAX_COUNT = 999'999;
    static constexpr int MAX_AMOUNT = 999'999'999;

    StoredInt(std::string key, int fallback, int min, int max);

    int Get() const;
    void Set(std::int64_t value);
    void Add(int amount) { Set(std::int64_t{Get()} + amount); }

private:
    std::string _key;
    int _fallback;
    int _min;
    int _max;
};

// Warns, once a run for each key, that its stored value cannot stand: `why` says why, `used` what is read instead.
void WarnOfStoredValue(const std::string& key, std::string_view why, std::string_view used);

} // namespace DataCore
