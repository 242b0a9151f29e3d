#pragma once

#include "minigames/base/BaseGamePlay.h"

namespace GamePlay {

class SkeletonAnimController;

// Instant noodles: the block goes into the pot, the stove is lit, the noodles are lifted out and served in a bowl
// by the wall, where they get a sauce and a topping. The pot, the noodles and the bowl are skeletons of their own,
// and a table's names say by their prefix which of the three they are for.
class SpicyNoodleController : public BaseGamePlay {
public:
    enum StepName { Pack = 1, Knob, Noodles, Cooking, Sauce, Topping };

    void OnTapTool() override;

    // Each splits its names among the pot, the noodles and the bowl. Of the animations, the first skeleton that
    // has any runs `completedAct`; an empty list runs it at once.
    void TurnOffSkins(const std::vector<std::string>& skins) const;
    void TurnOnSkins(const std::vector<std::string>& skins) const;
    void StopAmims(const std::vector<SkeletonAnimData>& anims) const;
    void PlayAnims(const std::vector<SkeletonAnimData>& anims, const Action& completedAct = {}) const;
    // On game time, and gone with the minigame.
    void StartDelayAction(float time, Action act);

    // The width of one background, the kitchen's or the wall's.
    float ScreenSizeX() const { return _screenSizeX; }

    void Describe(Fields& fields) override;

private:
    void MultiScreen() override;
    void FitTableToScreen();
    void Prepare() override;
    void BeginStep() override;
    void ShowPick(const BaseOptionFullData& pick) override;

    // The pot, the noodles and the bowl, by 0, 1 and 2.
    SkeletonAnimController& Skeleton(int index) const;
    // Logs each skin name under its skeleton, then gives that skeleton its group.
    template <typename Use>
    void ForEachSkinGroup(const std::vector<std::string>& skins, std::string_view onOrOff, const Use& use) const;

    void SetUpPack();
    void OfferPack();
    void SetUpKnob();
    void SetUpNoodles();
    void Cook();
    void TurnKnob();
    void LiftNoodles();
    void ServeNoodles();
    void ChangeSauce(const std::string& skin);
    void AddTopping(const Asset<Sprite>& image);

    Ref<SkeletonAnimController> _pot, _noodle, _bow;
    Ref<SpriteRenderer> _noodlePack, _knob, _bowOutside, _wallBg, _table, _topping;
    Ref<Node> _kitchenMask, _wallMask, _potMask, _kitchen, _wall;
    float _screenSizeX = 10.8f;
};

} // namespace GamePlay
