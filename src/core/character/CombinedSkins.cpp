/*
 * Keeps the list of skins that a skeleton wears and hands it over whole whenever it changes.
 * TurnOn adds to the list and Clear empties it.
 */
#include "core/character/CombinedSkins.h"

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

namespace GamePlay {

void CombinedSkins::TurnOn(Skeleton& skeleton, const std::vector<std::string>& skins)
{
    const std::size_t before = _names.size();
    for (const std::string& skin : skins) {
        // Tables use a single character, or none, to mean no skin.
        if (skin.size() <= 1 || std::ranges::count(_names, skin) > 0)
            continue;
        // Names added earlier in this same call already count as duplicates.
        if (skeleton.HasSkin(skin))
            _names.push_back(skin);
        else
            Log::Error("the skeleton has no skin \"{}\"", skin);
    }
    // When nothing new was added the skeleton is left alone, tints included.
    if (_names.size() > before)
        Apply(skeleton);
}

void CombinedSkins::Clear(Skeleton& skeleton)
{
    _names.clear();
    Apply(skeleton);
}

void CombinedSkins::Apply(Skeleton& skeleton) const
{
    skeleton.SetSkins(_names);
    // Tints do not survive a change of skins, so colours have to be applied after it.
    skeleton.ResetSlotTints();
}

} // namespace GamePlay
