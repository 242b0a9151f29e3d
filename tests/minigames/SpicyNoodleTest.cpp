/*
 * Plays the spicy noodle kitchen from the pack, the knob and the lifted noodles to the sauce and
 * topping, and checks the sprites, positions and timing along the way. CookUntilSauce brings the
 * controller to the sauce step, which the tests of choices and of the sliding kitchen start from.
 * Each test calls Start itself, so one can cook several times or restart the game on another
 * screen shape first. The last test calls PlayAnims directly to see how its animations are shared
 * out between the skeletons.
 */
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/spicynoodle/SpicyNoodleController.h"
#include "stream/eating/EatingTable.h"
#include "support/CookingTest.h"

#include <algorithm>
#include <fmt/format.h>

using namespace GamePlay;
using Step = SpicyNoodleController::StepName;

namespace {

// In the order of the buttons: entry 0 is option 1. The names are also the last part of the sprite
// paths, as in Noodle/Sauced/Fire.
constexpr const char* SAUCES[] = {"Fire", "Cheese", "BlackBean", "Cream", "Rose", "Garlic"};
constexpr const char* TOPPINGS[] = {"Egg", "Sausage", "Shrimp", "CheeseSlice", "Fishcake", "Dumplings", "Seaweed"};

class SpicyNoodleTest : public CookingTest {
protected:
    void Start() { StartCooking({Dish::SpicyNoodle, Dish::BobaTea}); }

    static SpicyNoodleController& Noodles() { return *Ui().spicyNoodle; }
    static Node& Part(std::string_view name) { return *Noodles().GetNode().Find(name); }
    static Skeleton& SkeletonOf(std::string_view name) { return *Part(name).Get<Skeleton>(); }

    // The three taps, and the noodles on their way to the bowl.
    void CookUntilSauce()
    {
        // Each tap waits for its target to appear, since the next thing to touch isn't there until
        // the one before has played out.
        Until("noodlePack");
        Tap("noodlePack");
        Until("knob");
        Tap("knob");
        Until("noodle", 5);
        Tap("noodle");
        Until([] { return Noodles().Step() == Step::Sauce; }, 5);
    }
};

TEST_F(SpicyNoodleTest, EverySauceAndToppingIsServedWithItsOwnSpoonful)
{
    for (int play = 0; play < std::ssize(TOPPINGS); ++play) {
        // There is one topping more than there are sauces, so the sauces wrap round: play 6 pairs
        // Seaweed with Fire again.
        const int sauce = play % std::ssize(SAUCES);
        SCOPED_TRACE(fmt::format("{} with {}", SAUCES[sauce], TOPPINGS[play]));
        Start();
        CookUntilSauce();
        Choose(sauce + 1);
        Choose(play + 1);
        Until("CompleteScreen", 5);

        EXPECT_EQ(SkeletonOf("bow").ShownSprite("sauced"), fmt::format("Noodle/Sauced/{}", SAUCES[sauce]));
        EXPECT_EQ(Part("topping").Get<SpriteRenderer>()->GetSprite(),
                  Content::Load<Sprite>(fmt::format("Noodle/Topping/{}", TOPPINGS[play])));
        const UseMaskFoodInfos& served = Eating().useMaskFoodInfos.value();
        EXPECT_EQ(served.food, Dish::SpicyNoodle);
        EXPECT_TRUE(served.foodSprite);
        // The spoonful is chosen by the topping, not by the sauce.
        EXPECT_EQ(served.spoonSprite, Content::Load<Sprite>(fmt::format("Noodle/Spoon/{}", TOPPINGS[play])));
        EXPECT_THAT(served.animEatNoodleName, testing::StartsWith("Mukbang/Eat_2/Eat_Noodle_"));
    }
}

TEST_F(SpicyNoodleTest, TheKnobStaysTurnedForItsTimeAndWaitsWhileTimeStands)
{
    Start();
    Until("noodlePack");
    Tap("noodlePack");
    Until("knob");
    EXPECT_FALSE(HasTarget("noodle"));
    Tap("knob");
    EXPECT_FALSE(HasTarget("knob"));
    StepSeconds(0.3f);
    EXPECT_NEAR(Part("knob").Rotation(), 270, 0.01f);

    // With the scale at 0 the frames go on but game time doesn't, so these five seconds must not
    // count towards the knob's wait.
    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_EQ(Noodles().Step(), Step::Knob);
    Time::SetScale(1);
    // Game time since the tap is now 0.3 + 2.6 = 2.9 seconds, and the knob still holds. The next
    // half second brings it to 3.4, by which the wait must be over.
    StepSeconds(2.6f);
    EXPECT_EQ(Noodles().Step(), Step::Knob);
    EXPECT_NEAR(Part("knob").Rotation(), 270, 0.01f);

    StepSeconds(0.5f);
    EXPECT_EQ(Noodles().Step(), Step::Noodles);
    EXPECT_NEAR(Part("knob").Rotation(), 0, 0.01f);
    EXPECT_TRUE(HasTarget("noodle"));
}

TEST_F(SpicyNoodleTest, LiftedNoodlesSlideTheKitchenAwayForTheWall)
{
    Start();
    CookUntilSauce();
    // The kitchen has moved one screen width to the left, and the wall, which waited one width to
    // the right, stands in the middle.
    EXPECT_NEAR(Part("kitchen").Position().x, -Noodles().ScreenSizeX(), 0.001f);
    EXPECT_NEAR(Part("wall").Position().x, 0, 0.001f);
    EXPECT_FALSE(Part("noodle").IsActive());
    Until("option1", 1);
}

TEST_F(SpicyNoodleTest, FitsEachShapeOfScreen)
{
    struct Case {
        int width, height;
        float scale, screenSizeX;
    };
    // The scale shrinks as the view gets wider on a tall screen: 0.86 * 10.8 / 13.5 = 0.688. The
    // 3:4 screen is wider still but keeps 0.86.
    for (const auto [width, height, scale, screenSizeX] :
         {Case{540, 960, 0.86f, 10.8f}, Case{540, 1200, 0.688f, 13.5f}, Case{720, 960, 0.86f, 14.4f}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Restart({.width = width, .height = height});
        Start();
        for (const char* part : {"gameplay", "pot", "bow"})
            EXPECT_NEAR(Part(part).Scale().x, scale, 0.001f) << part;
        EXPECT_NEAR(Part("table").Scale().y, scale, 0.001f);
        EXPECT_NEAR(Part("table").Position().y, -6.53f * scale, 0.001f);
        // Only drawn wider where it would otherwise end short of the screen's sides.
        const float tableWidth = Part("table").Get<SpriteRenderer>()->GetSprite()->Size().x / 100;
        // A table 12 units wide on a screen of 14.4 would need 14.4 / 12 = 1.2, which beats 0.86.
        // The height keeps the plain scale.
        EXPECT_NEAR(Part("table").Scale().x, std::max(scale, screenSizeX / tableWidth), 0.001f);
        // The mask covers 10.8 units at scale 1, so a screen of 13.5 needs 1.25.
        EXPECT_NEAR(Part("kitchenMask").Scale().x, screenSizeX / 10.8f, 0.001f);
        EXPECT_NEAR(Noodles().ScreenSizeX(), screenSizeX, 0.001f);
        EXPECT_NEAR(Part("wall").Position().x, screenSizeX, 0.001f);
    }
}

TEST_F(SpicyNoodleTest, ASecondSauceReplacesTheFirst)
{
    Start();
    CookUntilSauce();
    Pick(1);
    Until("confirmBtn");
    Pick(2);
    EXPECT_FALSE(HasTarget("confirmBtn"));
    StepSeconds(0.2f);
    // Back to the plain noodles, with the new sauce poured over them.
    EXPECT_EQ(SkeletonOf("bow").ShownSprite("sauced"), "");
    Until("confirmBtn");
    EXPECT_EQ(SkeletonOf("bow").ShownSprite("sauced"), "Noodle/Sauced/Cheese");
    EXPECT_EQ(SkeletonOf("bow").ShownSprite("garnish"), "Noodle/Garnish/Cheese");
    // The first sauce leaves no entry behind, and index 1 is the second button, Cheese.
    ASSERT_EQ(Noodles().ChosenOptions().size(), 1u);
    EXPECT_EQ(Noodles().ChosenOptions()[0].index, 1);
}

TEST_F(SpicyNoodleTest, AnimationsGoToTheSkeletonTheirPrefixNames)
{
    Start();
    int completions = 0;
    const Action count{&Noodles(), [&completions] { ++completions; }};

    // With nothing to play, the completion has to come at once, or whoever waits for it would
    // never go on.
    Noodles().PlayAnims({}, count);
    EXPECT_EQ(completions, 1);

    // The noodles come first, so their lift says when it is done, though the bowl's settling is longer.
    Noodles().PlayAnims({{false, "B:Noodle/Settle"}, {false, "M:Noodle/Lift"}}, count);
    StepSeconds(0.6f);
    EXPECT_EQ(SkeletonOf("noodle").ShownSprite("chopsticks"), "Noodle/Chopsticks");
    EXPECT_EQ(SkeletonOf("bow").ShownSprite("steamA"), "UI/Particle/Steam");
    // The lift ends between 1.25 and 1.35 seconds after the start. The last half second makes sure
    // that the end of the longer settling doesn't report a second time.
    StepSeconds(0.65f);
    EXPECT_EQ(completions, 1);
    StepSeconds(0.1f);
    EXPECT_EQ(completions, 2);
    StepSeconds(0.5f);
    EXPECT_EQ(completions, 2);
}

} // namespace
