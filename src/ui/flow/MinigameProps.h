#pragma once

#include "core/data/tables/GameplayData.h"
#include "engine/base/Callback.h"

namespace CoreUI {

// The skeleton that most minigames share for their pots, jugs and sauces (`Ui().anim`).
// Names carry a prefix, as in the tables. While it is not loaded, nothing happens.
class MinigameProps {
public:
    void TurnOnSkins(const std::vector<std::string>& skins) const;
    void TurnOffSkins(const std::vector<std::string>& skins) const;
    // The streamer's outfit.
    void OnSkins() const;
    void OffSkins() const;

    void PlayAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct = {}) const;
    void StopAmims(const std::vector<SkeletonAnimData>& anims) const;

    // The tools that hang under the skeleton, three levels deep.
    void HideAllAnimColliders() const;
};

} // namespace CoreUI
