#pragma once

#include "minigames/base/BaseGamePlay.h"

namespace GamePlay {

// A burger stacked from the plate up: a bun, a patty, something melting over it, greens and the crown.
// The melting layer belongs to the shared skeleton, so the picture of the dish takes the skeleton in.
class BurgerController : public BaseGamePlay {
public:
    enum StepName { Bottom = 1, Patty, Melt, Greens, Crown };

    void Describe(Fields& fields) override;

private:
    void Prepare() override;
    void BeginStep() override;
    void ShowPick(const BaseOptionFullData& pick) override;

    Ref<SpriteRenderer> _part1, _part2, _part4, _part5;
};

} // namespace GamePlay
