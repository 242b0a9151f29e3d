#pragma once

#include "core/data/tables/GameplayData.h"
#include "engine/base/Callback.h"
#include "ui/flow/Screens.h"

namespace CoreUI {

// Passes skins and animations, named as the tables name them ("C:Home/Idle"), on to a skeleton that may not be loaded.
// Without the skeleton nothing happens; an empty list of animations completes at once.
class SkeletonFront {
public:
    SkeletonFront(Ref<SkeletonAnimController> skeleton, std::string_view logName);

    void TurnOnSkins(const std::vector<std::string>& skins) const;
    void TurnOffSkins(const std::vector<std::string>& skins) const;
    void PlayAnims(std::vector<SkeletonAnimData> anims, const Action& completedAct) const;
    void StopAnims(const std::vector<SkeletonAnimData>& anims) const;

    // The skin of the outfit that the player chose.
    static std::string OutfitSkin();

private:
    std::vector<std::string> BareNames(std::vector<std::string> skins, std::string_view what) const;

    Ref<SkeletonAnimController> _skeleton;
    std::string_view _logName;
};

} // namespace CoreUI
