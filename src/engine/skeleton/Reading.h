#pragma once

#include "engine/skeleton/SkeletonData.h"

#include <fmt/core.h>

#include <initializer_list>

// What the readers of a skeleton's file share.
namespace SkeletonReading {

void RefuseOtherKeys(const Data& map, std::initializer_list<std::string_view> known);

// The entries of the map under `key`; none when it is left out.
const std::vector<Data>& EntriesOf(const Data& map, std::string_view key);

// The items of a list, or a lone value as a list of one.
std::vector<const Data*> OneOrMany(const Data& data);

float ReadSeconds(const Data& data);

template <typename Named>
int Require(const std::vector<Named>& list, std::string_view name, std::string_view kind, const Data& where)
{
    const auto index = IndexOfName(list, name);
    if (!index)
        where.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return *index;
}

template <typename Named>
void RequireNew(const std::vector<Named>& list, std::string_view name, std::string_view kind, const Data& where)
{
    if (IndexOfName(list, name))
        where.Fail(fmt::format("there is already a {} \"{}\"", kind, name));
}

// An attachment's name, "true" for the one named after the slot, or "false" for none.
int ReadShown(const SkeletonData::Slot& slot, const Data& data);

// May use the animations read before it.
Animation ReadAnimation(const Data& data, const SkeletonData& skeleton);

} // namespace SkeletonReading
