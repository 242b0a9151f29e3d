/*
 * Sorts prefixed skin and animation names into pot, noodles and bowl. Both public sorters share
 * GroupByPrefix and differ only in where an entry keeps its name. The prefix tests ignore padding
 * around the name but not case.
 */
#include "core/foundation/SkeletonNames.h"

#include <algorithm>

namespace Extensions {

namespace {

std::string_view Trim(std::string_view name)
{
    constexpr std::string_view PADDING = " _.";
    name.remove_prefix(std::min(name.find_first_not_of(PADDING), name.size()));
    // A name of padding alone ends up empty, since npos + 1 wraps to 0.
    return name.substr(0, name.find_last_not_of(PADDING) + 1);
}

template <typename Groups, typename Entry, typename NameOf>
Groups GroupByPrefix(const std::vector<Entry>& entries, NameOf nameOf)
{
    Groups groups;
    // Binds by position, so the group structs must declare their lists in this order.
    auto& [pot, noodles, bowl] = groups;
    for (Entry entry : entries) {
        std::string& name = nameOf(entry);
        auto* group = IsBelongToPot(name)    ? &pot
                      : IsBelongNoodle(name) ? &noodles
                      : IsBelongBow(name)    ? &bowl
                                             : nullptr;
        // Only after the group is chosen, because this strips the prefix it is chosen by. The
        // entry is a copy, so the caller's list keeps its names.
        name = StandardizedSkinAndAnim(name);
        if (group)
            group->push_back(std::move(entry));
    }
    return groups;
}

} // namespace

bool IsBelongToPot(std::string_view value)
{
    return Trim(value).starts_with("N:");
}

bool IsBelongNoodle(std::string_view value)
{
    return Trim(value).starts_with("M:");
}

bool IsBelongBow(std::string_view value)
{
    return Trim(value).starts_with("B:");
}

std::string StandardizedSkinAndAnim(std::string_view source)
{
    const std::size_t colon = source.find(':');
    if (colon == std::string_view::npos)
        return "default";
    source.remove_prefix(colon + 1);
    // A second colon ends the name: "N: Boil" gives "Boil", and "N:a:b" gives "a".
    return std::string(Trim(source.substr(0, source.find(':'))));
}

DataCore::StandardizedSkinData StandardizedSkin(const std::vector<std::string>& skins)
{
    return GroupByPrefix<DataCore::StandardizedSkinData>(
        skins, [](auto& skin) -> auto& { return skin; });
}

DataCore::StandardizedAnimData StandardizedAnim(const std::vector<DataCore::SkeletonAnimData>& anims)
{
    return GroupByPrefix<DataCore::StandardizedAnimData>(
        anims, [](auto& anim) -> auto& { return anim.name; });
}

} // namespace Extensions
