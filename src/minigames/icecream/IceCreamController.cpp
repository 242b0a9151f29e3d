/*
 * Builds an ice cream in three steps: scoops, a candy and a topping. The last two drop a picked
 * image into a single sprite, while the flavour step fills several child sprites of one bowl node
 * with pictures chosen by flavour. After the last step BeginStep finishes the dish.
 */
#include "minigames/icecream/IceCreamController.h"

#include "engine/content/Fields.h"
#include "engine/render/SpriteRenderer.h"

#include <fmt/format.h>

namespace GamePlay {

namespace {

// Indexed by the scoop's order among the bowl's children.
constexpr Vec2 SCOOP_PLACES[] = {{-1.39f, -2.84f}, {1.36f, -3.23f}, {-0.06f, -0.63f}};
constexpr float SCOOP_INTERVAL = 0.2f;
constexpr Vec2 CANDY_POS{0.08f, 4.499f};
constexpr Vec2 TOPPING_POS{0.48f, 4.56f};

} // namespace

void IceCreamController::Describe(Fields& fields)
{
    BaseGamePlay::Describe(fields);
    fields("iceCream", _iceCream)("candy", _candy)("topping", _topping);
}

void IceCreamController::Prepare()
{
    for (const Ref<SpriteRenderer>& part : {_iceCream, _candy, _topping})
        part->SetNodeActive(false);
}

void IceCreamController::BeginStep()
{
    if (!IsPastLastStep())
        return OfferOptions();
    FinishMaskedAtKitchenSize(false);
}

void IceCreamController::ShowPick(const BaseOptionFullData& pick)
{
    switch (Step()) {
        // Option indices start at 0 but flavour numbers in picture names at 1.
        case Flavour: return DropScoops(pick.index + 1);
        case Candy: return DropIn(*_candy, pick.data.image, CANDY_POS);
        case Topping: return DropIn(*_topping, pick.data.image, TOPPING_POS);
    }
}

void IceCreamController::DropScoops(int flavourId)
{
    Node& bowl = _iceCream->GetNode();
    // Kept inactive until every scoop has its picture, so no half-filled bowl shows.
    bowl.SetActive(false);
    _iceCream->SetSprite({});
    _iceCream->SetColor(Color::Black(0));
    bowl.SetScale(1);

    // Scoop pictures are centred on their pivot, so each lands exactly on its place.
    const int count = std::min(bowl.ChildCount(), static_cast<int>(std::size(SCOOP_PLACES)));
    // Stops at the shorter of children and places, so neither is read past its end.
    for (int i = 0; i < count; ++i) {
        Node& scoop = bowl.Child(i);
        SpriteRenderer& picture = *scoop.Get<SpriteRenderer>();
        // Flavour 2 loads IceCream/2_1 for the first scoop and IceCream/2_3 for the third.
        picture.SetSprite(Content::Load<Sprite>(fmt::format("IceCream/{}_{}", flavourId, i + 1)));
        AppearanceEffect(scoop, SCOOP_PLACES[i], SCOOP_INTERVAL * i, i == count - 1);
    }
    bowl.SetActive(true);
}

} // namespace GamePlay
