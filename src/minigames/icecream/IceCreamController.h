#pragma once

#include "minigames/base/BaseGamePlay.h"

namespace GamePlay {

// Ice cream: three scoops of a flavour drop into the bowl one after another, then a candy and a topping go on top.
// Only picks, and the skeleton plays no part in it.
class IceCreamController : public BaseGamePlay {
public:
    enum StepName { Flavour = 1, Candy, Topping };

    void Describe(Fields& fields) override;

private:
    void Prepare() override;
    void BeginStep() override;
    void ShowPick(const BaseOptionFullData& pick) override;

    void DropScoops(int flavourId);

    // The scoops are the bowl's children, in the order they land.
    Ref<SpriteRenderer> _iceCream, _candy, _topping;
};

} // namespace GamePlay
