#pragma once

#include "minigames/base/BaseGamePlay.h"

namespace GamePlay {

// Bingsu: a tap on the milk carton makes the shaved ice while the table comes up under the bowl,
// then a flavour, a fruit and an ice cream go on top. The ice is the shared skeleton's, and is captured with it.
class BingsuController : public BaseGamePlay {
public:
    enum StepName { Milk = 1, Flavour, Fruit, IceCream };

    void OnTapTool() override;
    void Describe(Fields& fields) override;

private:
    void Prepare() override;
    void BeginStep() override;
    void ShowPick(const BaseOptionFullData& pick) override;

    void OfferMilk();

    Ref<SpriteRenderer> _fruit, _iceCream;
};

} // namespace GamePlay
