/*
 * Cooks a tanghulu from picking the fruit to coating the skewer, and checks the fruit objects in
 * the scene and the list served to the eating table. Five confirmed picks fill the stick, and then
 * come the sugar jar, the boiling and the coating. Most steps go through taps, while the coating
 * is driven by raw finger movement in world positions.
 */
#include "engine/render/Sprite.h"
#include "minigames/tanghulu/TanghuluController.h"
#include "minigames/tanghulu/TanghuluFruit.h"
#include "stream/eating/EatingTable.h"
#include "support/CookingTest.h"

using namespace GamePlay;
using testing::Contains;
using testing::Not;

namespace {

class TanghuluTest : public CookingTest {
protected:
    TanghuluTest() { StartCooking({Dish::Tanghulu, Dish::BobaTea}); }

    static std::vector<Ref<TanghuluFruit>> Fruits() { return Minigame().GetNode().GetAllInChildren<TanghuluFruit>(); }
    static bool Shows(std::string_view name) { return Minigame().GetNode().Find(name)->IsActive(); }
    static int Coated()
    {
        return std::ranges::count_if(Fruits(), [](auto& fruit) { return fruit->GetNode().Find("sugar")->IsActive(); });
    }
};

TEST_F(TanghuluTest, APickReplacesTheFruitOnShowAndFiveFillTheStick)
{
    Pick(1);
    Pick(2);
    EXPECT_EQ(Fruits().size(), 1u);
    Confirm();
    for (int i = 0; i < 3; ++i)
        Choose(2);
    StepSeconds(3);
    EXPECT_EQ(Minigame().Step(), TanghuluController::Fruits);
    // Fruits stack from the bottom 1.67 units apart, so the fourth rests at -1.5 + 1.67 * 3 =
    // 3.51.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Fruits().at(i)->GetNode().Position().y, -1.5f + 1.67f * i, 0.001f);

    Choose(1);
    Until("sugarJar");
    // The jar comes first; the kettle and the knob must not take taps before their turn.
    EXPECT_FALSE(HasTarget("kettle"));
    EXPECT_FALSE(HasTarget("syrupKnob"));
}

TEST_F(TanghuluTest, KeepGoingShowsOnlyWhileNothingIsPicked)
{
    Choose(1);
    StepSeconds(3);
    EXPECT_TRUE(Shows("keepGoing"));
    Choose(1);
    // While the last one is still falling.
    Tap("option2");
    StepSeconds(3);
    EXPECT_FALSE(Shows("keepGoing"));
}

TEST_F(TanghuluTest, EachSwingCoatsOneFruitAndTheSkewerIsHandedOver)
{
    for (const int option : {1, 3, 5, 7, 8})
        Choose(option);
    PlayOn([] { return Minigame().Step() == TanghuluController::Coating; });
    EXPECT_THAT(Sounds(), Contains("Sounds/Water_boil"));

    // A stroke this high up passes over the skewer without coating anything.
    Drag(Bot::Pixel({0, 4}), Bot::Pixel({3, 4}));
    EXPECT_EQ(Coated(), 0);
    Down(Bot::Pixel({0, -2}));
    Step();
    // One hold that goes out to 2, back to 0.5 and out again counts as a single swing.
    for (const float x : {2.f, 0.5f, 2.f})
        Slide(Bot::Pixel({x, -2}));
    EXPECT_EQ(Coated(), 1);
    // Coating starts with the fruit that was put on last.
    EXPECT_TRUE(Fruits().back()->GetNode().Find("sugar")->IsActive());
    Up();
    Step();

    PlayOn("CompleteScreen");
    EXPECT_THAT(Sounds(), Not(Contains("Sounds/Water_boil")));
    const auto& served = Eating().tanghuluFoodInfos.value().optionsInTanghuluInfos;
    // The fruits are served in the order they were picked: option 1 is first, option 8 last.
    ASSERT_EQ(served.size(), 5u);
    EXPECT_EQ(served.front().optionSprite, Content::Load<Sprite>("Tanghulu/Coated/Strawberry"));
    EXPECT_EQ(served.back().optionSprite, Content::Load<Sprite>("Tanghulu/Coated/Peach"));
    EXPECT_NEAR(served.back().localPos.y, 6.75f, 0.001f);
}

} // namespace
