/*
 * Cooks bingsu through the real kitchen and checks what the player sees: the skeleton's sprites,
 * the finished picture, the table's rise and the food handed to the eating scene. A tap on the
 * milk carton starts the shaving, and only after it come the flavour, the fruit and the ice cream,
 * so most tests begin with ShaveTheIce(). Further fixtures play a whole day and repeat the pouring
 * on other screen shapes, where the props have to keep clear of the HUD.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/foundation/Config.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "minigames/bingsu/BingsuController.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "support/CookingTest.h"
#include "support/KitchenView.h"

using namespace GamePlay;

namespace {

class BingsuTest : public CookingTest {
protected:
    BingsuTest() { StartCooking({Dish::Bingsu, Dish::BobaTea}); }

    static Node& Carton() { return *Ui().anim->GetNode().Find("milkCarton"); }
    static const Skeleton& Props() { return *Ui().anim->GetNode().Get<Skeleton>(); }
    static float TableY() { return Ui().stage.table->GetNode().Position().y; }
    // An empty string stands for a renderer without a sprite, so a comparison with a path fails
    // instead of reading through null.
    static std::string SpriteOf(std::string_view name)
    {
        const Asset<Sprite>& sprite = Minigame().GetNode().Find(name)->Get<SpriteRenderer>()->GetSprite();
        return sprite ? sprite->Path() : "";
    }

    // Returns with the flavour step open, the first one where an option can be picked.
    void ShaveTheIce()
    {
        Tap("milkCarton");
        Until([] { return Minigame().Step() == BingsuController::Flavour; });
    }
};

class EveryBingsuOption : public BingsuTest, public testing::WithParamInterface<int> {};

TEST_P(EveryBingsuOption, HeapsUpInTheBowlAndIsServedWithItsSpoon)
{
    const int option = GetParam();
    // Steps count from 1 but the table from 0: steps[1] is the flavour, steps[2] the fruit and
    // steps[3] the ice cream.
    const auto& steps = Ui().gameplayData->steps;
    // The suite runs to option 7. A step with fewer options repeats its last one for the rest:
    // with five flavours, options 5, 6 and 7 would all take the fifth. The fruit is not capped, so
    // it needs seven.
    const int flavour = std::min<int>(option, std::ssize(steps[1].options));
    const int top = std::min<int>(option, std::ssize(steps[3].options));
    // std::size counts the literal's closing zero, hence the -1: nine characters go and
    // "A:Bingsu/Chocolate" leaves "Chocolate". The same name then finds the syrup and the spoon.
    const std::string name = steps[1].options[flavour - 1].skin.substr(std::size("A:Bingsu/") - 1);
    ShaveTheIce();

    Choose(flavour);
    EXPECT_EQ(Props().ShownSprite("bingsuSyrup"), "Bingsu/Syrup/" + name);
    EXPECT_EQ(Props().ShownSprite("bingsuIce"), "Bingsu/Ice");
    Choose(option);
    EXPECT_EQ(SpriteOf("fruit"), steps[2].options[option - 1].image->Path());
    Choose(top);
    EXPECT_EQ(SpriteOf("iceCream"), steps[3].options[top - 1].image->Path());
    Until("CompleteScreen");

    const auto& served = Eating().useMaskFoodInfos.value();
    EXPECT_EQ(served.food, Dish::Bingsu);
    EXPECT_EQ(served.spoonSprite->Path(), "Bingsu/Spoon/" + name);
    const Picture& picture = Ui().photos.exportTex->GetPicture();
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() * 2 / 3).a, 200) << "the ice is in the picture";
    // Alpha is never negative, so a sum of 0 means that both the top and the bottom pixel of the
    // column are clear.
    for (int x = 0; x < picture.Width(); ++x)
        ASSERT_EQ(picture.At(x, 0).a + picture.At(x, picture.Height() - 1).a, 0) << "the bingsu is cut off";
}

// The range leaves out its end, so this plays options 1 to 7.
INSTANTIATE_TEST_SUITE_P(Bingsu, EveryBingsuOption, testing::Range(1, 8));

TEST_F(BingsuTest, TheCartonStartsTheMachineAndTheTableComesUpAsItLeaves)
{
    EXPECT_TRUE(Carton().IsActive());
    EXPECT_TRUE(Carton().Get<Collider>()->IsEnabled());
    EXPECT_FALSE(HasTarget("option1"));
    // The table's height before the tap is the mark for the checks below: unmoved at 2.2 seconds,
    // rising at 2.6, higher still at 3.1 and at rest from there to 3.6.
    const float hidden = TableY();

    Tap("milkCarton");
    EXPECT_FALSE(Carton().IsActive());
    EXPECT_FALSE(Carton().Get<Collider>()->IsEnabled());
    EXPECT_EQ(Props().ShownSprite("bingsuCarton"), "Bingsu/Carton") << "the skeleton's carton takes over";
    StepSeconds(2.2f);
    EXPECT_EQ(TableY(), hidden);
    // The step changes only once the table is on its way, so options can't be picked while the
    // machine is still at work.
    EXPECT_EQ(Minigame().Step(), BingsuController::Milk);
    StepSeconds(0.4f);
    const float rising = TableY();
    EXPECT_GT(rising, hidden);
    StepSeconds(0.5f);
    EXPECT_GT(TableY(), rising);
    EXPECT_EQ(Minigame().Step(), BingsuController::Flavour);
    EXPECT_EQ(Props().ShownSprite("bingsuMachine"), "") << "the machine has gone";
    const float up = TableY();
    StepSeconds(0.5f);
    EXPECT_EQ(TableY(), up);
}

TEST_F(BingsuTest, AnotherFlavourSwapsTheSyrupAndKeepsTheIce)
{
    ShaveTheIce();
    Pick(1);
    StepSeconds(0.5f);
    // Picked half a second into the first pour. Bowl and ice must be there straight away, as only
    // the syrup is poured again.
    Pick(3);
    StepSeconds(0.1f);
    EXPECT_EQ(Props().ShownSprite("bingsuBowl"), "Bingsu/Bowl");
    EXPECT_EQ(Props().ShownSprite("bingsuIce"), "Bingsu/Ice");
    EXPECT_FALSE(HasTarget("confirmBtn"));
    Confirm();
    EXPECT_EQ(Props().ShownSprite("bingsuSyrup"), "Bingsu/Syrup/Chocolate");
    // Neither the carton's step nor the flavour that was given up is recorded.
    EXPECT_EQ(Minigame().ChosenOptions().size(), 1u);
}

TEST_F(BingsuTest, TheCompletionScreenOpensAFrameAfterHalfASecond)
{
    ShaveTheIce();
    for (int step = 0; step < 3; ++step)
        Choose(1);
    // Counted after the last choice is confirmed: at 0.45 seconds the number must stand still, and
    // by 0.6 it must have gone up by exactly one.
    const int made = Db().progress.numberTimesMakeFoodComplete;
    StepSeconds(0.45f);
    EXPECT_EQ(Db().progress.numberTimesMakeFoodComplete, made);
    StepSeconds(0.15f);
    EXPECT_EQ(Db().progress.numberTimesMakeFoodComplete, made + 1);
}

} // namespace

namespace {

// Day 5 starts with bingsu: the bot cooks it, eats it and comes home, on every shape.
class BingsuDayTest : public DishDayTest {
protected:
    BingsuDayTest() : DishDayTest(5, 0) {}
};

TEST_P(BingsuDayTest, IsCookedEatenToTheBowlAndLeftForHome)
{
    // ElementsAre wants both dishes, in this order and with nothing else.
    EXPECT_THAT(CookAndEat(), testing::ElementsAre(DataCore::GameplayName::Bingsu, DataCore::GameplayName::BobaTea));
    EXPECT_EQ(Eating().FoodOnTable().front()->Find("dishSr")->Get<SpriteRenderer>()->GetSprite()->Path(),
              "Bingsu/Dish");
    GoOnHome();
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingsuDayTest, EVERY_SHAPE);

} // namespace

namespace {

// Built on CookingTest and not on BingsuTest, whose constructor would start cooking before
// Restart() has set the screen's shape.
class BingsuOnEveryShape : public CookingTest, public testing::WithParamInterface<PhoneShape> {
protected:
    BingsuOnEveryShape()
    {
        Restart({.width = GetParam().width, .height = GetParam().height});
        StartCooking({Dish::Bingsu, Dish::BobaTea});
    }
};

// The shaver stands whole in view and under the step bar until it slides off; the carton pours in view and clear of the
// HUD, and goes out of sight before it is hidden.
TEST_P(BingsuOnEveryShape, TheMachineStaysInViewUnderTheBarAndTheUsedCartonLeavesIt)
{
    using namespace KitchenView;
    const Skeleton& props = *Ui().anim->GetNode().Get<Skeleton>();
    const Rect seen = Seen(), bar = Bar(), button = RequestButton();
    // A slot that shows nothing fails the test but gives back an empty Shown, so the remaining
    // frames are still checked.
    const auto shown = [&](std::string_view slot, float at) {
        const std::optional<Shown> picture = ShownOn(props, slot);
        EXPECT_TRUE(picture) << slot << " at " << at;
        return picture.value_or(Shown{});
    };
    const auto expectUnderTheBar = [&](std::string_view slot, float at) {
        const Rect bounds = shown(slot, at).Bounds();
        EXPECT_TRUE(Inside(seen, bounds)) << slot << " leaves the view at " << at;
        // With y up, the prop's top edge has to stay below the bar's bottom edge.
        EXPECT_LT(bounds.max.y, bar.min.y) << slot << " reaches under the step bar at " << at;
    };

    for (const char* slot : {"bingsuMachine", "bingsuCrank", "bingsuBowl"})
        expectUnderTheBar(slot, 0);
    Tap("milkCarton");
    constexpr float FRAME = 1 / 60.0f, POURING = 0.4f, POURED = 1.1f, CARTON_GONE = 1.5f, LEAVING = 2.4f;
    // Looks first and steps after, so the first pass sees the props as the tap left them and `at`
    // is the time since then.
    for (float at = 0; at < LEAVING; at += FRAME) {
        for (const char* slot : {"bingsuMachine", "bingsuCrank"})
            expectUnderTheBar(slot, at);
        if (at > POURING && at < POURED) {
            const Shown carton = shown("bingsuCarton", at);
            EXPECT_TRUE(Inside(seen, carton.Bounds())) << "the carton pours out of view at " << at;
            EXPECT_FALSE(carton.Meets(bar) || carton.Meets(button)) << "the carton pours over the HUD at " << at;
        }
        // Adding up frames seldom lands exactly on 1.5, so half a frame either way picks the one
        // pass nearest to it. The carton must still be drawn then, but wholly out of view.
        if (std::abs(at - CARTON_GONE) < FRAME / 2) {
            EXPECT_FALSE(shown("bingsuCarton", at).Meets(seen)) << "the carton is hidden in sight";
        }
        Step();
    }
}

// The syrup's bottle tips over the ice clear of the HUD.
TEST_P(BingsuOnEveryShape, TheSyrupPoursClearOfTheHud)
{
    using namespace KitchenView;
    const Skeleton& props = *Ui().anim->GetNode().Get<Skeleton>();
    Tap("milkCarton");
    Until([] { return Minigame().Step() == BingsuController::Flavour; });
    const Rect bar = Bar(), button = RequestButton();
    for (int option = 1; option <= std::ssize(Ui().gameplayData->steps[1].options); ++option) {
        // Never confirmed, so the flavour step stays open and the next option can be picked in the
        // same kitchen.
        Pick(option);
        for (float at = 0; at < 1.4f; at += 1 / 60.0f) {
            // The bottle is not out for the whole 1.4 seconds; frames without it have nothing to
            // check.
            if (const std::optional<Shown> bottle = ShownOn(props, "bingsuBottle")) {
                EXPECT_FALSE(bottle->Meets(bar) || bottle->Meets(button)) << "option " << option << " at " << at;
            }
            Step();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, BingsuOnEveryShape, KitchenView::WIDEST_TO_NARROWEST);

} // namespace
