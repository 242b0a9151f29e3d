/*
 * Stacks burgers in the kitchen and checks the pile, the picture taken of it and the data handed
 * on for eating. Four of the five steps place a sprite of the scene, while the third, the melting
 * layer, belongs to the skeleton and is read through Props(). Because of that split, the tests
 * look at the two separately and then at the picture, which must hold both. Other tests change the
 * melting layer midway, compare pictures between screen shapes and let the bot play to the end.
 */
#include "core/character/SkeletonAnimController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/burger/BurgerController.h"
#include "stream/eating/EatingTable.h"
#include "support/CookingTest.h"

using namespace GamePlay;

namespace {

class BurgerTest : public CookingTest {
protected:
    // Holds for steps 1, 2, 4 and 5; the third is looked up by its slot in Props().
    static SpriteRenderer& Part(int step)
    {
        return *Minigame().GetNode().Find("part" + std::to_string(step))->Get<SpriteRenderer>();
    }
    static Skeleton& Props() { return *Ui().anim->GetNode().Get<Skeleton>(); }
};

class EveryBurgerOption : public BurgerTest, public testing::WithParamInterface<int> {};

// The same option at every step: all six plays together stack every option once.
TEST_P(EveryBurgerOption, StacksFromThePlateUpAndIsHandedOverWhole)
{
    const int option = GetParam();
    const Asset<GameplayDataSO> data = LoadGameplayData(Dish::Burger);
    const GameplayDataSO& table = *data;
    StartCooking({Dish::Burger, Dish::BobaTea});
    // Step and resting height, from the plate up. The gap at 3 is the melting layer.
    const std::pair<int, float> parts[] = {{1, -2.32f}, {2, -1.05f}, {4, -0.52f}, {5, 2.12f}};
    for (int step = 1; step <= 5; ++step)
        Choose(option);
    StepSeconds(0.1f);

    for (const auto& [step, y] : parts) {
        SCOPED_TRACE(step);
        EXPECT_EQ(Part(step).GetSprite(), table.steps[step - 1].options[option - 1].image);
        EXPECT_NEAR(Part(step).GetNode().Position().y, y, 0.001f);
        EXPECT_EQ(Part(step).GetNode().Position().x, 0);
    }
    // Drops the two characters of "A:" and then whatever comes up to the slash. A name without a
    // slash stays whole, because npos + 1 wraps round to 0.
    const std::string topper = table.steps[2].options[option - 1].skin.substr(2);
    EXPECT_EQ(Props().ShownSprite("burgerTopper"), "Burger/Topper/" + topper.substr(topper.find('/') + 1));

    const UseMaskFoodInfos& served = Eating().useMaskFoodInfos.value();
    EXPECT_EQ(served.food, Dish::Burger);
    const auto& dishes = Db().useMaskData->useMasksInfos;
    const auto burger = std::ranges::find(dishes, Dish::Burger, &UseMaskInfos::food);
    // Stops here if the data has no burger, since the end iterator must not be read below.
    ASSERT_NE(burger, dishes.end());
    // All five steps took the same option, so one index fits whichever of them decides the colour.
    EXPECT_EQ(served.outlineColor, burger->spoonsInfos[option - 1].outlineColor);
    std::vector<std::pair<int, int>> chosen, expected;
    for (const OptionChosenData& pick : Minigame().ChosenOptions())
        chosen.emplace_back(pick.step, pick.index);
    // Steps are recorded from 1 and options from 0: option 2 gives (1, 1), (2, 1) and so on up to
    // (5, 1).
    for (int step = 1; step <= 5; ++step)
        expected.emplace_back(step, option - 1);
    EXPECT_EQ(chosen, expected);

    const Picture& picture = Ui().photos.exportTex->GetPicture();
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() / 2).a, 200) << "the melting layer is captured too";
    // One index walks along the columns and down the rows, which takes the picture to be square.
    for (int i = 0; i < picture.Width(); ++i) {
        ASSERT_EQ(picture.At(i, 0).a + picture.At(i, picture.Height() - 1).a, 0) << "the burger is cut off";
        ASSERT_EQ(picture.At(0, i).a + picture.At(picture.Width() - 1, i).a, 0) << "the burger is cut off";
    }
    PlayOn("CompleteScreen");
}

INSTANTIATE_TEST_SUITE_P(Burger, EveryBurgerOption, testing::Range(1, 7));

TEST_F(BurgerTest, AnotherMeltingLayerReplacesTheLastAndDropsAfresh)
{
    StartCooking({Dish::Burger, Dish::BobaTea});
    Choose(1);
    Choose(1);
    Pick(1);
    StepSeconds(1.5f);
    // Where the first layer has come to rest, the height that the next one must start well above
    // and end at.
    const float rest = Props().BoneToWorld("burgerTopper").origin.y;
    EXPECT_EQ(Props().ShownSprite("burgerDrip"), "Burger/Drip/Cheddar");

    Pick(3);
    // Three frames in, the new layer is shown but still more than 3 units up, and the old drips
    // must be gone by then.
    Step(3);
    EXPECT_EQ(Props().ShownSprite("burgerTopper"), "Burger/Topper/Egg");
    EXPECT_EQ(Props().ShownSprite("burgerDrip"), "") << "the cheese's drips went with it";
    EXPECT_GT(Props().BoneToWorld("burgerTopper").origin.y, rest + 3) << "it drops from above";
    EXPECT_FALSE(HasTarget("confirmBtn"));

    Until("confirmBtn");
    EXPECT_NEAR(Props().BoneToWorld("burgerTopper").origin.y, rest, 0.001f);
    Confirm();
    // Option 3 is index 2: the confirmed layer is recorded, not the one it replaced.
    EXPECT_EQ(Minigame().ChosenOptions().back().index, 2);
}

TEST_F(BurgerTest, IsPicturedAtTheSameSizeOnEveryShape)
{
    std::vector<std::array<int, 4>> bounds;
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1200), std::pair(720, 960)}) {
        Restart({.width = width, .height = height});
        StartCooking({Dish::Burger, Dish::BobaTea});
        for (int step = 1; step <= 5; ++step)
            Choose(1);
        bounds.push_back(OpaqueBounds(Ui().photos.exportTex->GetPicture()));
        // The first shape, 540 by 960, is the measure for the other two. A side may be off by 2
        // pixels.
        for (int side = 0; side < 4; ++side)
            EXPECT_NEAR(bounds.back()[side], bounds.front()[side], 2) << width << "x" << height << ", side " << side;
    }
}

TEST_F(BurgerTest, IsStackedByTheBotAndEatenAtTheTable)
{
    StartCooking({Dish::Burger, Dish::BobaTea});
    PlayOn("MukbangScreen");
    PlayOn("HomeScreen");
}

} // namespace
