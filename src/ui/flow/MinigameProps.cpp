/*
 * Forwards skin and animation calls to a SkeletonFront, and hides the nodes under the skeleton
 * itself. Front() makes a new one from `Ui().anim` at each call, so nothing here holds on to a
 * skeleton that has been replaced.
 */
#include "ui/flow/MinigameProps.h"

#include "core/character/SkeletonAnimController.h"
#include "ui/flow/SkeletonFront.h"
#include "ui/flow/UIManager.h"

namespace CoreUI {

namespace {

constexpr int TOOL_LEVELS = 3;

SkeletonFront Front()
{
    return {Ui().anim, "ANIM"};
}

// From 3 levels it reaches children, grandchildren and the generation below. Each node is switched
// off by itself, so switching a parent on again does not bring back what hangs under it.
void HideDescendants(const Node& node, int levels)
{
    for (const Ref<Node>& child : node.Children()) {
        child->SetActive(false);
        if (levels > 1)
            HideDescendants(*child, levels - 1);
    }
}

} // namespace

void MinigameProps::TurnOnSkins(const std::vector<std::string>& skins) const
{
    Front().TurnOnSkins(skins);
}

void MinigameProps::TurnOffSkins(const std::vector<std::string>& skins) const
{
    Front().TurnOffSkins(skins);
}

void MinigameProps::OnSkins() const
{
    TurnOnSkins({SkeletonFront::OutfitSkin()});
}

void MinigameProps::OffSkins() const
{
    TurnOffSkins({SkeletonFront::OutfitSkin()});
}

void MinigameProps::PlayAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct) const
{
    Front().PlayAnims(anims, completedAct);
}

void MinigameProps::StopAmims(const std::vector<SkeletonAnimData>& anims) const
{
    Front().StopAnims(anims);
}

void MinigameProps::HideAllAnimColliders() const
{
    if (Ui().anim)
        HideDescendants(Ui().anim->GetNode(), TOOL_LEVELS);
}

} // namespace CoreUI
