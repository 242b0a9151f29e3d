#pragma once

#include "core/character/CombinedSkins.h"
#include "core/foundation/Namespaces.h"
#include "engine/scene/Component.h"

namespace GamePlay {

// Drives a skeleton that is part of a screen, such as the streamer in the minimart.
class SkeletonGraphicController : public Component {
public:
    void TurnOnSkin(const std::vector<std::string>& skins);
    // That one skin alone; blanks in its name are ignored.
    void SetSkin(std::string skinName);

    void PlayAnimationNoLoop(std::string_view animationName, int layer);
    void PlayAnimationLooped(std::string_view animationName, int layer);
    void ResetAnim();

    void Describe(Fields& fields) override;

private:
    Ref<Skeleton> _characterUI;
    CombinedSkins _combinedSkins;
};

} // namespace GamePlay
