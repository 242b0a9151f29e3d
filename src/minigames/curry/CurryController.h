#pragma once

#include "minigames/base/BaseGamePlay.h"

namespace GamePlay {

// Curry: a tap on the simmering pot serves the rice, a sauce is ladled over it and a topping crowns it.
// The pot and the bowl are the shared skeleton, so the picture of the dish takes the skeleton in.
class CurryController : public BaseGamePlay {
public:
    enum StepName { Pot = 1, Sauce, Topping };

    void OnTapTool() override;
    void Describe(Fields& fields) override;

private:
    void Prepare() override;
    void BeginStep() override;
    void ShowPick(const BaseOptionFullData& pick) override;

    void ShowPot();
    void CaptureAtKitchenSize();
    void FollowPot();

    Ref<SpriteRenderer> _topping;
};

} // namespace GamePlay
