/*
 * Switches a skeleton between looping states and single skins. The public methods build a name,
 * and EnterState or Wear applies it if the skeleton has it.
 */
#include "core/character/SkeletonStateController.h"

#include "engine/content/Fields.h"
#include "engine/skeleton/Skeleton.h"

namespace GamePlay {

void SkeletonStateController::SetNormalSkin(int id)
{
    // Id 3 asks for "Normal_3"; without such a skin the present one stays.
    Wear("Normal_" + std::to_string(id));
}

void SkeletonStateController::SetGlowSkin(int id)
{
    Wear("Glow_" + std::to_string(id));
}

void SkeletonStateController::SetDefaultSkin()
{
    Wear("default");
}

void SkeletonStateController::Describe(Fields& fields)
{
    fields("skeleton", _skeleton);
}

void SkeletonStateController::EnterState(std::string_view state)
{
    // A request made while the node is inactive is dropped, not remembered, so it must be repeated
    // after activation.
    if (GetNode().IsActiveInTree() && _skeleton && _skeleton->HasAnimation(state))
        _skeleton->Play(0, state, true);
}

void SkeletonStateController::Wear(const std::string& skin)
{
    if (_skeleton && _skeleton->HasSkin(skin))
        _skeleton->SetSkin(skin);
}

} // namespace GamePlay
