/*
 * Stacks a burger over five steps, each offering options and routing the pick by the current step.
 * Prepare hides the four sprite parts, and ShowPick drops the picked image into one of them at a
 * fixed height. Once the last step is past, BeginStep finishes the dish instead of offering more.
 */
#include "minigames/burger/BurgerController.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

namespace GamePlay {

namespace {

// Where the middle of each part lands, from the plate up.
constexpr Vec2 BOTTOM_POS{0, -2.32f};
constexpr Vec2 PATTY_POS{0, -1.05f};
constexpr Vec2 GREENS_POS{0, -0.52f};
constexpr Vec2 CROWN_POS{0, 2.12f};

} // namespace

void BurgerController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("part1", _part1)("part2", _part2)("part4", _part4)("part5", _part5);
}

void BurgerController::Prepare()
{
    for (const Ref<SpriteRenderer>& part : {_part1, _part2, _part4, _part5})
        part->SetNodeActive(false);
}

void BurgerController::BeginStep()
{
    if (!IsPastLastStep())
        return OfferOptions();
    FinishMaskedAtKitchenSize(true);
}

void BurgerController::ShowPick(const BaseOptionFullData& pick)
{
    switch (Step()) {
        case Bottom: return DropIn(*_part1, pick.data.image, BOTTOM_POS);
        case Patty: return DropIn(*_part2, pick.data.image, PATTY_POS);
        // Melt has no sprite or landing place here, so the pick's skin is used and its image
        // ignored.
        case Melt: return PlaySkin(pick.data.skin);
        case Greens: return DropIn(*_part4, pick.data.image, GREENS_POS);
        case Crown: return DropIn(*_part5, pick.data.image, CROWN_POS);
    }
}

} // namespace GamePlay
