/*
 * Cleans up skin and animation names, logs them and forwards them to the one skeleton given at
 * construction. Each call passes its names through Extensions::StandardizedSkinAndAnim first, so
 * callers can use the tables' spelling. The object keeps no state between calls, which lets
 * Streamer build a new one for each request.
 */
#include "ui/flow/SkeletonFront.h"

#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "core/foundation/SkeletonNames.h"
#include "engine/base/Log.h"

namespace CoreUI {

// The log name is kept as a view, so its text has to outlive this object; a string literal, as
// Streamer passes, does.
SkeletonFront::SkeletonFront(Ref<SkeletonAnimController> skeleton, std::string_view logName)
    : _skeleton(std::move(skeleton)), _logName(logName)
{
}

void SkeletonFront::TurnOnSkins(const std::vector<std::string>& skins) const
{
    if (_skeleton && !skins.empty())
        _skeleton->OnTurnOnSkin(BareNames(skins, "On"));
}

void SkeletonFront::TurnOffSkins(const std::vector<std::string>& skins) const
{
    // The skeleton is told to turn off its skin without being given names, so the list only
    // decides whether the call is made and what is logged.
    if (_skeleton && !BareNames(skins, "Off").empty())
        _skeleton->OnTurnOffSkin();
}

void SkeletonFront::PlayAnims(std::vector<SkeletonAnimData> anims, const Action& completedAct) const
{
    if (anims.empty()) {
        completedAct();
        return;
    }
    // The completion isn't run here, unlike for an empty list, so a caller can't count on it to
    // move on.
    if (!_skeleton)
        return;
    // The list was taken by value, so rewriting the names leaves the caller's data as it was.
    for (SkeletonAnimData& anim : anims) {
        anim.name = Extensions::StandardizedSkinAndAnim(anim.name);
        Log::Info("{} => Play Anim: {} is loop = {}", _logName, anim.name, anim.isLoop ? "True" : "False");
    }
    _skeleton->OnPlayAnims(anims, completedAct);
}

void SkeletonFront::StopAnims(const std::vector<SkeletonAnimData>& anims) const
{
    if (!_skeleton)
        return;
    for (const SkeletonAnimData& anim : anims) {
        const std::string name = Extensions::StandardizedSkinAndAnim(anim.name);
        Log::Info("{} => Stop Anim: {}", _logName, name);
        _skeleton->OnStopAnim(name);
    }
}

std::string SkeletonFront::OutfitSkin()
{
    return fmt::format("C:Clothes/{}", Db().wardrobe.CurrentClothesId());
}

std::vector<std::string> SkeletonFront::BareNames(std::vector<std::string> skins, std::string_view what) const
{
    for (std::string& skin : skins) {
        skin = Extensions::StandardizedSkinAndAnim(skin);
        Log::Info("{} => Turn {} Skin: {}", _logName, what, skin);
    }
    return skins;
}

} // namespace CoreUI
