/*
 * Checks and lookups for reading a skeleton's file. Bad input is reported through Data::Fail on
 * the value at fault, while missing or lone values become lists that callers can simply loop over.
 */
#include "engine/skeleton/Reading.h"

#include <algorithm>

namespace SkeletonReading {

void RefuseOtherKeys(const Data& map, std::initializer_list<std::string_view> known)
{
    for (const Data& entry : map.Entries())
        if (std::ranges::find(known, entry.Key()) == known.end())
            entry.Fail(fmt::format("unknown key \"{}\"", entry.Key()));
}

const std::vector<Data>& EntriesOf(const Data& map, std::string_view key)
{
    // Static, so that the returned reference outlives the call.
    static const std::vector<Data> none;
    const Data* found = map.Find(key);
    return found ? found->Entries() : none;
}

// The pointers lead into `data`, which must outlive them.
std::vector<const Data*> OneOrMany(const Data& data)
{
    if (!data.IsList())
        return {&data};
    std::vector<const Data*> items;
    for (const Data& item : data.Items())
        items.push_back(&item);
    return items;
}

float ReadSeconds(const Data& data)
{
    const float seconds = data.Float();
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0))
        data.Fail("a time cannot be negative");
    return seconds;
}

int ReadShown(const SkeletonData::Slot& slot, const Data& data)
{
    // Both words are tested before any name. For a slot "eye" with attachments "open" and "eye",
    // "true" gives 1.
    if (data.Text() == "false")
        return SlotLook::HIDDEN;
    const auto found = std::ranges::find(slot.attachments, data.Text() == "true" ? slot.name : data.Text());
    if (found == slot.attachments.end())
        data.Fail(fmt::format("the slot \"{}\" has no attachment \"{}\"", slot.name, data.Text()));
    return static_cast<int>(found - slot.attachments.begin());
}

} // namespace SkeletonReading
