#pragma once

#include "core/character/CombinedSkins.h"
#include "core/data/tables/GameplayData.h"
#include "engine/scene/Component.h"

class Particles;
class Skeleton;

namespace GamePlay {

// Drives a skeleton of the world: the streamer, or the props of a minigame.
// It combines skins, stacks animations on ever higher tracks, and plays the sound that each animation event names.
class SkeletonAnimController : public Component {
public:
    static constexpr int STREAMER_ID = 0;
    static constexpr int MINIGAME_ID = 1;

    int id = STREAMER_ID;

    Skeleton& GetSkeleton() const { return *_skeletonAnimation; }

    // Turning off takes every skin off; callers put on again what they want.
    void OnTurnOnSkin(const std::vector<std::string>& skins);
    void OnTurnOffSkin();
    const std::vector<std::string>& SkinNames() const { return _combinedSkins.Names(); }

    // If any of them does not loop, `completedAct` runs once at the next completion on any track.
    void OnPlayAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct = {});
    void OnStopAnims(const std::vector<SkeletonAnimData>& anims);
    void OnStopAnim(std::string_view anim);
    void StopAllAnims();
    void ClearState();
    void SetTimeScale(float value);
    void MixAnim(std::string anim1, std::string anim2, float duration);
    void SetAttachmentsToSetupPose();

    void ChangeColorItem(std::string_view slotName, Color color);
    void ChangeColorAttachment(std::string_view slotName, Color color);
    void ChangeTeaColor(Color baseColor, Color lineColor);

    // The streamer's hearts, and the spark that circles a new outfit.
    void ShowPettingVfx(bool isLoop, float duration);
    void ShowFireFlyVfx();

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void RunCompletedAct();
    void PlayEventSound(const std::string& event);

    Ref<Skeleton> _skeletonAnimation;
    CombinedSkins _combinedSkins;
    // What each track was given, by track number.
    std::vector<std::string> _combinedAnimations;
    Action _keptCompletedAct;

    std::vector<Ref<Particles>> _particlesSystem;
    Ref<Node> _fireFlyEffect;
    std::vector<Ref<Node>> _effectWholeBodyWayPointsTf;
    float _fireFlyEffectDuration = 1;
};

} // namespace GamePlay
