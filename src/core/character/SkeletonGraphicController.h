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

    // After that much game time, or after that many frames have ended; none runs the action at once.
    void StartDelayAction(float time, Action act) { After(time, std::move(act)); }
    void StartDelayAction(int frame, Action act) { AfterFrameEnds(frame, std::move(act)); }

    void Describe(Fields& fields) override;

private:
    Ref<Skeleton> _characterUI;
    CombinedSkins _combinedSkins;
};

} // namespace GamePlay
