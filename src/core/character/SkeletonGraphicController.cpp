/*
 * Passes skin and animation requests to a skeleton shown in a screen. Skins gather in a
 * CombinedSkins, while the caller picks the animation layer.
 */
#include "core/character/SkeletonGraphicController.h"

#include "engine/content/Fields.h"
#include "engine/skeleton/Skeleton.h"

namespace GamePlay {

void SkeletonGraphicController::TurnOnSkin(const std::vector<std::string>& skins)
{
    _combinedSkins.TurnOn(*_characterUI, skins);
}

void SkeletonGraphicController::SetSkin(std::string skinName)
{
    // Removes every blank, inner ones too: "Skin 01" becomes "Skin01".
    std::erase(skinName, ' ');
    // TurnOnSkin only adds, so the old skins must go first. If the new name is refused, none is
    // worn.
    _combinedSkins.Clear(*_characterUI);
    TurnOnSkin({skinName});
    SetNodeActive(true);
}

void SkeletonGraphicController::PlayAnimationNoLoop(std::string_view animationName, int layer)
{
    _characterUI->Play(layer, animationName);
}

void SkeletonGraphicController::PlayAnimationLooped(std::string_view animationName, int layer)
{
    _characterUI->Play(layer, animationName, true);
}

void SkeletonGraphicController::ResetAnim()
{
    // Resetting is allowed with no skeleton set; the skin and play methods need one.
    if (!_characterUI)
        return;
    _characterUI->ClearTracks();
    _characterUI->ReturnToSetupPose();
}

void SkeletonGraphicController::Describe(Fields& fields)
{
    fields("characterUI", _characterUI);
}

} // namespace GamePlay
