#pragma once

#include <algorithm>
#include <vector>

namespace DataCore {

// The first record whose field has that value, or none.
template <typename Record, typename Value>
const Record* FindBy(const std::vector<Record>& records, Value Record::*field, const Value& value)
{
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

} // namespace DataCore
