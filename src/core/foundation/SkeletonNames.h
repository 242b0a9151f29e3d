#pragma once

#include "core/data/tables/GameplayData.h"

namespace DataCore {

// Skins and animations, sorted by the skeleton they are for: the pot (n), the noodles (m) or the bowl (b).
struct StandardizedSkinData {
    std::vector<std::string> nSkins, mSkins, bSkins;
};

struct StandardizedAnimData {
    std::vector<SkeletonAnimData> nAmims, mAnims, bAnims;
};

} // namespace DataCore

// Tables name skins and animations with a prefix for their skeleton, such as "N: Boil" or "C:Home/Idle".
namespace Extensions {

bool IsBelongToPot(std::string_view value);
bool IsBelongNoodle(std::string_view value);
bool IsBelongBow(std::string_view value);

// The bare name; "default" for one without a prefix.
std::string StandardizedSkinAndAnim(std::string_view source);

// Names with none of the three prefixes are dropped.
DataCore::StandardizedSkinData StandardizedSkin(const std::vector<std::string>& skins);
DataCore::StandardizedAnimData StandardizedAnim(const std::vector<DataCore::SkeletonAnimData>& anims);

} // namespace Extensions
