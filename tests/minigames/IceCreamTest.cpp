/*
 * Cooks ice cream through the running game and checks both what stands in the glass and what is
 * handed on to the eating table. The fixture's constructor starts the kitchen with a boba tea
 * queued behind the ice cream, and its helpers look the parts up by name in the current minigame
 * on each call. The parameterised tests take options 1 to 7 through all three choices to the
 * completion screen, while a separate test follows the falling scoops frame by frame. A last suite
 * plays the dish as part of a whole stream day on each screen shape.
 */
#include "core/foundation/Config.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "minigames/icecream/IceCreamController.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "support/CookingTest.h"

#include <fmt/format.h>

using namespace GamePlay;

namespace {

// Where the scoops come to rest, by child index, which is also the order they land in. The third
// lies between the other two and above them.
constexpr Vec2 SCOOP_PLACES[] = {{-1.39f, -2.84f}, {1.36f, -3.23f}, {-0.06f, -0.63f}};

class IceCreamTest : public CookingTest {
protected:
    IceCreamTest() { StartCooking({Dish::IceCream, Dish::BobaTea}); }

    static Node& Part(std::string_view name) { return *Minigame().GetNode().Find(name); }
    static Node& Scoop(int i) { return Part("iceCream").Child(i); }
    static std::string SpriteOf(std::string_view name)
    {
        // A part that has no sprite yet reads as an empty path, so a comparison fails with a
        // message instead of dereferencing null.
        const Asset<Sprite>& sprite = Part(name).Get<SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Path() : "";
    }
};

class EveryIceCreamOption : public IceCreamTest, public testing::WithParamInterface<int> {};

TEST_P(EveryIceCreamOption, StacksIntoTheGlassAndIsServedWithItsSpoon)
{
    const int option = GetParam();
    const auto& steps = Ui().gameplayData->steps;
    Choose(option);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Scoop(i).Get<SpriteRenderer>()->GetSprite()->Path(), fmt::format("IceCream/{}_{}", option, i + 1));
        EXPECT_EQ(Scoop(i).Position(), SCOOP_PLACES[i]);
    }
    Choose(option);
    // Options count from 1 on the buttons and from 0 in the table, so option 7 is compared with
    // options[6].
    EXPECT_EQ(SpriteOf("candy"), steps[1].options[option - 1].image->Path());
    Choose(option);
    EXPECT_EQ(SpriteOf("topping"), steps[2].options[option - 1].image->Path());
    Until("CompleteScreen");

    const auto& served = Eating().useMaskFoodInfos.value();
    EXPECT_EQ(served.food, Dish::IceCream);
    EXPECT_EQ(served.spoonSprite->Path(), fmt::format("IceCream/Spoon/{}", option));
    EXPECT_EQ(served.useMaskInfos->dishSprite->Path(), "IceCream/Dish");
    const Picture& picture = Ui().photos.exportTex->GetPicture();
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() / 2).a, 200) << "the top scoop is in the middle";
    // Alpha can't be negative, so a sum of 0 means that both the top and the bottom row are clear
    // in this column. ASSERT stops at the first bad column rather than reporting each one.
    for (int x = 0; x < picture.Width(); ++x)
        ASSERT_EQ(picture.At(x, 0).a + picture.At(x, picture.Height() - 1).a, 0) << "the sundae is cut off";
    EXPECT_EQ(Minigame().GetNode().Find("gameplay")->Scale(), Vec2(BaseGamePlay::DISH_SCALE / Ui().NarrowFit()));
}

// Range leaves out its end, so this runs options 1 to 7.
INSTANTIATE_TEST_SUITE_P(IceCream, EveryIceCreamOption, testing::Range(1, 8));

TEST_F(IceCreamTest, ScoopsLandOneAfterAnotherAndAnotherFlavourStartsThemAgain)
{
    Pick(1);
    StepSeconds(0.5f);
    Pick(2);
    // The press lands a frame or two before this.
    for (int i = 0; i < 3; ++i) {
        // The new scoops start 10 units above their places. The first is already falling, hence
        // its wide tolerance, while the others must still be waiting at the start.
        EXPECT_NEAR(Scoop(i).Position().y, SCOOP_PLACES[i].y + 10, i == 0 ? 0.3f : 0.001f) << i;
        EXPECT_EQ(Scoop(i).Get<SpriteRenderer>()->GetSprite()->Path(), fmt::format("IceCream/2_{}", i + 1));
    }
    EXPECT_LT(Scoop(2).Get<SpriteRenderer>()->Alpha(), 0.01f);

    // Seconds at which each scoop first reached its place; -1 means it is still in the air.
    float landed[3] = {-1, -1, -1};
    bool squashed = false;
    for (float seconds = 0; seconds < 1.2f; seconds += 1 / 60.f) {
        Step();
        for (int i = 0; i < 3; ++i)
            if (landed[i] < 0 && Scoop(i).Position().y <= SCOOP_PLACES[i].y + 0.0001f)
                landed[i] = seconds;
        squashed = squashed || std::ranges::count(Sounds(), "Sounds/Scale") > 0;
        if (seconds < 0.85f) {
            ASSERT_FALSE(HasTarget("confirmBtn")) << "before the third scoop has settled, at " << seconds;
        }
    }
    // Scoops land 0.2 seconds apart, give or take two frames of a sixtieth of a second.
    EXPECT_NEAR(landed[1] - landed[0], 0.2f, 1 / 30.f);
    EXPECT_NEAR(landed[2] - landed[1], 0.2f, 1 / 30.f);
    EXPECT_TRUE(HasTarget("confirmBtn"));
    EXPECT_TRUE(squashed);
    // The second flavour took the place of the first, so the step still counts one choice.
    EXPECT_EQ(Minigame().ChosenOptions().size(), 1u);
}

} // namespace

namespace {

// The second stream of day 3 starts with ice cream: the bot cooks it, eats it and comes home, on every shape.
class IceCreamDayTest : public DishDayTest {
protected:
    IceCreamDayTest() : DishDayTest(3, 1) {}
};

TEST_P(IceCreamDayTest, IsCookedEatenToTheGlassAndLeftForHome)
{
    EXPECT_THAT(CookAndEat(), testing::ElementsAre(DataCore::GameplayName::IceCream, DataCore::GameplayName::BobaTea));
    const Node& glass = *Eating().FoodOnTable().front()->Find("dishSr");
    EXPECT_EQ(glass.Get<SpriteRenderer>()->GetSprite()->Path(), "IceCream/Dish");
    EXPECT_TRUE(glass.IsActive()) << "the glass stays";
    GoOnHome();
}

INSTANTIATE_TEST_SUITE_P(Shapes, IceCreamDayTest, EVERY_SHAPE);

} // namespace
