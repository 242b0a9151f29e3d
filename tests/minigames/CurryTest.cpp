/*
 * Cooks curry and checks the pot, the sauce, the topping and the served bowl. The pot pulses under
 * a pointing hand until it is tapped, then serves itself over rice, and only then does the sauce
 * step open, so the tests tap and wait before they choose. Pot, bowl, rice and sauce are slots of
 * one skeleton, but the topping is a sprite of its own. Much of the code therefore checks that the
 * two keep the same place and size on differently shaped screens.
 */
#include "core/character/SkeletonAnimController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/curry/CurryController.h"
#include "stream/eating/EatingTable.h"
#include "support/CookingTest.h"
#include "ui/effects/ZoomEffects.h"

using namespace GamePlay;

namespace {

class CurryTest : public CookingTest {
protected:
    // The node that carries the whole skeleton, so its scale and position also move the bowl, the
    // rice and the sauce once the pot has gone.
    static Node& Pot() { return Ui().anim->GetNode(); }
    static Skeleton& Props() { return *Pot().Get<Skeleton>(); }
    static bool HandShows() { return Minigame().GetNode().Find("tapGuide")->IsActiveInTree(); }
};

class EveryCurryOption : public CurryTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCurryOption, IsServedOverRiceWithItsToppingAndSpoonedWithItsSauce)
{
    const int option = GetParam();
    const Asset<GameplayDataSO> data = LoadGameplayData(Dish::Curry);
    const GameplayDataSO& table = *data;
    // Cuts the eight characters of the prefix, so "A:Curry/Spicy" leaves "Spicy", the name that
    // sauce and spoon share.
    const std::string sauce = table.steps[1].options[option - 1].skin.substr(std::string("A:Curry/").size());
    StartCooking({Dish::Curry, Dish::BobaTea});
    Tap("curryPot");
    Until([] { return Minigame().Step() == CurryController::Sauce; });
    // The sauce; the second Choose(option) is the topping, from steps[2].
    Choose(option);
    EXPECT_EQ(Props().ShownSprite("currySauce"), "Curry/Sauce/" + sauce);
    EXPECT_EQ(Props().ShownSprite("curryRice"), "Curry/Rice");
    Choose(option);

    const SpriteRenderer& topping = *Minigame().GetNode().Find("topping")->Get<SpriteRenderer>();
    EXPECT_EQ(topping.GetSprite(), table.steps[2].options[option - 1].image);
    EXPECT_NEAR(topping.GetNode().Position().x, 1.18f, 0.001f);
    EXPECT_NEAR(topping.GetNode().Position().y, 0.44f, 0.001f);

    const UseMaskFoodInfos& served = Eating().useMaskFoodInfos.value();
    EXPECT_EQ(served.food, Dish::Curry);
    // The spoon goes by the sauce and not by the topping chosen after it.
    EXPECT_EQ(served.spoonSprite->Path(), "Curry/Spoon/" + sauce);
    const Picture& picture = Ui().photos.exportTex->GetPicture();
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() / 2).a, 200) << "the bowl is captured";
    for (int i = 0; i < picture.Width(); ++i)
        ASSERT_EQ(picture.At(i, 0).a + picture.At(i, picture.Height() - 1).a, 0) << "the bowl is cut off";
    PlayOn("CompleteScreen");
}

INSTANTIATE_TEST_SUITE_P(Curry, EveryCurryOption, testing::Range(1, 7));

class CurryPot : public CurryTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The shape is set before any test body starts cooking, as the pot is fitted to the screen.
    CurryPot() : CurryTest() { Restart({.width = GetParam().first, .height = GetParam().second}); }
};

TEST_P(CurryPot, PulsesUntilTappedThenGrowsPastItsFittedSizeAndServes)
{
    StartCooking({Dish::Curry, Dish::BobaTea});
    const float f = Ui().ScaleUiValue();
    // A factor below 1 does not enlarge the waiting pot. Were f 1.25, it would stand at 0.6 / 1.25
    // = 0.48 and pulse up from 0.86 / 1.25 = 0.688, then grow to 1 / 1.25 = 0.8 when tapped.
    const float m = std::max(1.0f, f);
    EXPECT_NEAR(Pot().Position().y, 0.6f / m, 0.001f);
    const AutoZoomUI& pulse = *Pot().Get<AutoZoomUI>();
    EXPECT_NEAR(pulse.minSize.x, 0.86f / m, 0.001f);
    EXPECT_NEAR(pulse.maxSize.x, 1.05f * 0.86f / m, 0.001f);
    EXPECT_TRUE(HandShows());
    // The bar for the options stays down, as this step has nothing to pick.
    EXPECT_TRUE(Minigame().GetNode().Find("itemsRect")->Position().y < 0) << "no bar on the pot's step";

    Tap("curryPot");
    // The pulse must be off before the pot grows, or both would set its scale.
    EXPECT_FALSE(pulse.IsEnabled());
    StepSeconds(0.3f);
    EXPECT_NEAR(Pot().Scale().x, 1 / f, 0.001f);
    EXPECT_GT(Pot().Scale().x, 0.86f / m);
    EXPECT_FALSE(HandShows());
    EXPECT_FALSE(HasTarget("curryPot")) << "it is tapped once";

    // The simmering loops on, but the serving alone ends the step.
    EXPECT_EQ(Minigame().Step(), CurryController::Pot);
    Until([] { return Minigame().Step() == CurryController::Sauce; });
    EXPECT_EQ(Props().ShownSprite("curryPot"), "");
    EXPECT_EQ(Props().ShownSprite("curryBowlFront"), "Curry/Bowl/Front");
}

TEST_P(CurryPot, ItsToppingLiesOnTheSauceAsOnA916Screen)
{
    StartCooking({Dish::Curry, Dish::BobaTea});
    Tap("curryPot");
    Until([] { return Minigame().Step() == CurryController::Sauce; });
    Choose(1);
    Pick(1);
    // The topping's place is read only when the button is there, after it has landed.
    Until("confirmBtn");
    const Node& topping = *Minigame().GetNode().Find("topping");
    // On a 9:16 screen the pot stands at (0, 0.6) at its own size and the kitchen is drawn at 0.86.
    const Vec2 onTheSauce = (topping.WorldPosition() - Pot().WorldPosition()) / Pot().WorldScale();
    // Offset from the pot, in the pot's own units, so the screen's shape drops out. A topping at
    // (1.18, 0.44) gives 0.86 * 1.18 = 1.015 across and 0.86 * 0.44 - 0.6 = -0.222 up.
    const Vec2 expected = 0.86f * topping.Position() - Vec2(0, 0.6f);
    EXPECT_NEAR(onTheSauce.x, expected.x, 0.01f);
    EXPECT_NEAR(onTheSauce.y, expected.y, 0.01f);
    EXPECT_NEAR(topping.WorldScale().x / Pot().WorldScale().x, 0.86f, 0.001f) << "as large beside the sauce";
    Confirm();
}

INSTANTIATE_TEST_SUITE_P(Curry, CurryPot,
                         testing::Values(std::pair(540, 960), std::pair(540, 1200), std::pair(720, 960)));

TEST_F(CurryTest, AnotherSauceIsLadledAfreshOverTheSameRice)
{
    StartCooking({Dish::Curry, Dish::BobaTea});
    Tap("curryPot");
    Until([] { return Minigame().Step() == CurryController::Sauce; });
    Pick(1);
    Until("confirmBtn");
    // Picked after the first sauce has been poured to the end. Two frames later that sauce must be
    // gone, while bowl and rice stay as they were.
    Pick(2);
    Step(2);
    EXPECT_EQ(Props().ShownSprite("currySauce"), "") << "poured again from the ladle";
    EXPECT_EQ(Props().ShownSprite("curryBowlFront"), "Curry/Bowl/Front");
    EXPECT_EQ(Props().ShownSprite("curryRice"), "Curry/Rice");
    Until("confirmBtn");
    EXPECT_EQ(Props().ShownSprite("currySauce"), "Curry/Sauce/Spicy");
    Confirm();
}

TEST_F(CurryTest, IsPicturedAtTheSameSizeOnEveryShape)
{
    std::vector<std::array<int, 4>> bounds;
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1200), std::pair(720, 960)}) {
        Restart({.width = width, .height = height});
        StartCooking({Dish::Curry, Dish::BobaTea});
        Tap("curryPot");
        Until([] { return Minigame().Step() == CurryController::Sauce; });
        // Kept from before the choices that lead to the picture. The scale must match it exactly
        // afterwards, so whatever is changed for the picture has to be put back.
        const Vec2 served = Pot().Scale();
        Choose(1);
        Choose(1);
        bounds.push_back(OpaqueBounds(Ui().photos.exportTex->GetPicture()));
        for (int side = 0; side < 4; ++side)
            EXPECT_NEAR(bounds.back()[side], bounds.front()[side], 2) << width << "x" << height << ", side " << side;
        EXPECT_EQ(Pot().Scale(), served) << "and is left as it was served";
    }
}

TEST_F(CurryTest, IsCookedThroughByTheBotAndEatenAtTheTable)
{
    // From here the bot does everything, the tap on the pot included, first to the table and then
    // home.
    StartCooking({Dish::Curry, Dish::BobaTea});
    PlayOn("MukbangScreen");
    PlayOn("HomeScreen");
}

} // namespace
