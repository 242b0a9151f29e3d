/*
 * Drives the dishes on the eating table with a simulated finger and checks the face, the count of
 * bites and what can still be touched. A typical test serves dishes, picks one up, carries it to a
 * point given relative to the mouth, lets time pass and reads the result. The finger stays down
 * until LetGo, so a food may finish while it is still pressed. The table's two flags, for a held
 * food and for a bite under way, are shared by the foods, and one test sets the second by hand.
 */
#include "engine/render/SpriteRenderer.h"
#include "stream/eating/EatingAnims.h"
#include "stream/eating/EatingTest.h"
#include "stream/eating/TanghuluFood.h"
#include "stream/eating/UseMaskFood.h"

using namespace GamePlay;

namespace {

constexpr const char* OPEN = "Mukbang/Open/Open_Loop";
constexpr const char* DRINK = "Mukbang/Drink_1/Drink_1";
// Offsets to add to Mouth(), not positions: 1.8 below it the mouth opens but nothing is eaten, 5
// below it the face goes back to idle.
constexpr Vec2 NEAR{0, -1.8f}, AWAY{0, -5};

class TableFoodsTest : public EatingTest {
protected:
    // Of the one view that is on show.
    static int FruitsShown(const TanghuluFood& skewer)
    {
        // Hidden pictures are dropped by IsActive, which covers both eaten fruits and the views
        // not on show; the name prefix leaves out pictures that are not fruits.
        return std::ranges::count_if(skewer.GetNode().GetAllInChildren<SpriteRenderer>(), [](const auto& picture) {
            return picture->IsActive() && picture->GetNode().Name().starts_with("Option");
        });
    }
};

TEST_F(TableFoodsTest, TheMouthOpensForANearFoodAndASkewerHeldThereIsEatenFruitByFruit)
{
    Serve({Dish::Tanghulu, Dish::BobaTea});
    TanghuluFood& skewer = Food<TanghuluFood>(0);
    PickUp(skewer);
    EXPECT_TRUE(Eating().isHoldingFood);
    CarryTo(Mouth() + NEAR);
    StepSeconds(0.2f);
    EXPECT_EQ(Face(), OPEN);
    CarryTo(Mouth() + AWAY);
    StepSeconds(0.2f);
    EXPECT_EQ(Face(), "Home/Idle");

    CarryTo(Mouth());
    // The count goes up before the picture goes. With EatenTimes at 2, just one fruit has
    // vanished, so FRUITS - 1 still show; 1.2 s later the second is gone too.
    Until([&] { return skewer.EatenTimes() == 2; });
    EXPECT_EQ(Face(), EatingAnims::BITE);
    EXPECT_EQ(FruitsShown(skewer), FRUITS - 1) << "until the teeth close";
    LetGo();
    StepSeconds(1.2f);
    EXPECT_EQ(FruitsShown(skewer), FRUITS - 2);
    EXPECT_EQ(Face(), EatingAnims::SWEET);

    PickUp(skewer);
    CarryTo(Mouth());
    // One long hold eats all the fruits that are left, and the last one ends the hold by itself:
    // isHoldingFood is already false before LetGo.
    StepSeconds(5);
    EXPECT_EQ(skewer.EatenTimes(), FRUITS);
    EXPECT_FALSE(Eating().isHoldingFood);
    LetGo();
    StepSeconds(0.5f);
    EXPECT_FALSE(Touchable(skewer));
    EXPECT_EQ(Eating().GetCurrentFoodToShowTut(), Eating().bobaTea);
}

TEST_F(TableFoodsTest, ACupKeepsWhatWasDrunkBetweenTrips)
{
    Serve({Dish::BobaTea});
    // Boba tea served alone puts several cups on the table. This test drinks from index 2 and
    // later compares it with index 1.
    BobaTeaFood& cup = Food<BobaTeaFood>(2);
    const Node& mask = *cup.GetNode().Find("teaMask");
    PickUp(cup);
    CarryTo(Mouth());
    Until([] { return Face() == DRINK; });
    StepSeconds(1);
    // Leaving the mouth stops the drinking, though the cup is near enough to keep the mouth open.
    // The mask's height is the level: 0 is full, and about one second of drinking takes it to
    // roughly -2.45.
    CarryTo(Mouth() + NEAR, 0.05f);
    StepSeconds(0.3f);
    EXPECT_EQ(Face(), OPEN);
    EXPECT_NEAR(mask.Position().y, -2.45f, 0.2f);

    CarryTo(Mouth());
    Until([] { return Face() == DRINK; });
    // Together with the first trip this makes about 1.6 s of drinking, enough to pass the topping
    // and child 2 of the ices but not child 1.
    StepSeconds(0.6f);
    LetGo();
    StepSeconds(0.5f);
    EXPECT_EQ(Face(), EatingAnims::SWEET);
    EXPECT_FALSE(cup.topping->IsActive());
    EXPECT_TRUE(cup.ices->Child(1).IsActive());
    EXPECT_FALSE(cup.ices->Child(2).IsActive());
    EXPECT_EQ(Food<BobaTeaFood>(1).GetNode().Find("teaMask")->Position().y, 0) << "its neighbour stays full";

    PickUp(cup);
    CarryTo(Mouth());
    // The limit proves that the earlier trips count. About 1.6 s of drinking did not empty the
    // cup, so one that began again from full would miss it.
    Until([&] { return cup.IsFinished(); }, 1.6f);
    StepSeconds(0.5f);
    EXPECT_EQ(Face(), EatingAnims::SWEET);
    EXPECT_EQ(cup.GetNode().Position(), Vec2(0, -0.11f)) << "though the finger is still down";
    EXPECT_FALSE(Touchable(cup));
}

// A player brings the cup up and on over the face; while it is drunk the straw stays at the mouth and the cup below it.
TEST_F(TableFoodsTest, ACupPushedUpOverTheFaceIsDrunkWithItsStrawAtTheMouth)
{
    Serve({Dish::BobaTea});
    BobaTeaFood& cup = Food<BobaTeaFood>(1);
    // Touchable gives the collider, or nothing once a food can no longer be touched. It is kept
    // from before the pick-up because the top edge of its bounds is the end of the straw.
    const Ref<Collider> box = Touchable(cup);
    PickUp(cup);
    CarryTo(Mouth());
    Until([] { return Face() == DRINK; });
    // The finger ends 3 above the mouth, yet the top of the cup's box must stay within 0.1 of the
    // mouth: while drunk, the cup no longer follows the finger all the way.
    CarryTo(Mouth() + Vec2(0, 3), 0.3f);
    StepSeconds(0.5f);
    EXPECT_EQ(Face(), DRINK) << "still drinking";
    EXPECT_NEAR(box->WorldBounds().max.y, Mouth().y, 0.1f) << "the straw's end is at the mouth";

    CarryTo(Mouth() - Vec2(0, 2), 0.2f);
    StepSeconds(0.4f);
    EXPECT_NE(Face(), DRINK) << "taken down, it leaves the mouth";
    CarryTo(Mouth() + Vec2(0, 3), 0.2f);
    StepSeconds(0.1f);
    CarryTo(Mouth() + Vec2(0, 3), 0.2f);
    StepSeconds(0.4f);
    EXPECT_EQ(Face(), DRINK) << "and drunk again when brought back";
    EXPECT_NEAR(box->WorldBounds().max.y, Mouth().y, 0.1f);
    LetGo();
}

// Each cooked dish, pushed on over the face while it is eaten, stays with the part that meets the mouth at the mouth.
TEST_F(TableFoodsTest, EveryDishPushedUpOverTheFaceIsEatenAtTheMouth)
{
    for (const Dish dish :
         {Dish::Tanghulu, Dish::Burger, Dish::Curry, Dish::IceCream, Dish::Bingsu, Dish::SpicyNoodle}) {
        SCOPED_TRACE(static_cast<int>(dish));
        Serve({dish, Dish::BobaTea});
        GamePlayFood& food = Food(0);
        PickUp(food);
        // Read after PickUp, so this is the collider that is touchable while the dish is held.
        const Ref<Collider> part = Touchable(food);
        CarryTo(Mouth() + NEAR, 0.2f);
        CarryTo(Mouth() - Vec2(0, 0.3f), 0.3f);
        StepSeconds(0.1f);
        CarryTo(Mouth() + Vec2(0, 3), 0.1f);
        // Each frame is checked, not just the last, so even a short jump over the mouth fails.
        // Frames in which the collider is off are passed over, and hanging lower than the mouth is
        // allowed.
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            if (part->IsEnabled()) {
                EXPECT_LT(part->WorldBounds().max.y, Mouth().y + 0.05f);
            }
        }
        LetGo();
        StepSeconds(0.5f);
    }
}

TEST_F(TableFoodsTest, ADishWithoutASpoonRecordIsEatenWithAPlainSpoon)
{
    ExpectError("Has error in spoon data");
    Bot(*this).GoHome();
    // The lists are emptied in a copy that then replaces the record. This has to happen before
    // GoLive, so that the curry is set up without any spoon entries.
    UseMaskData spoonless = *Db().useMaskData;
    for (UseMaskInfos& dish : spoonless.useMasksInfos)
        dish.spoonsInfos.clear();
    Db().useMaskData = std::make_shared<UseMaskData>(spoonless);
    Eating().SetUseMaskFoodInfos(Dish::Curry, Content::Load<Sprite>("DefaultFood/BobaTea"), {});
    GoLive({Dish::Curry, Dish::BobaTea});

    UseMaskFood& curry = Food<UseMaskFood>(0);
    const SpriteRenderer& spoon = *curry.GetNode().Find("movedUseMaskFood/foodSr")->Get<SpriteRenderer>();
    EXPECT_EQ(spoon.GetSprite()->Path(), "MainFood/Spoon");
    // Each spoonful needs its own trip. Two seconds at the mouth still count as one bite, and the
    // spoon stays hidden until the next PickUp.
    for (int bite = 1; bite <= curry.BiteCount(); ++bite) {
        PickUp(curry);
        EXPECT_TRUE(spoon.IsActive());
        CarryTo(Mouth());
        StepSeconds(2);
        EXPECT_EQ(curry.EatenTimes(), bite) << "one spoonful is one bite";
        EXPECT_FALSE(spoon.IsActive());
        LetGo();
    }
    EXPECT_TRUE(curry.IsFinished());
}

TEST_F(TableFoodsTest, EachDishHasItsOwnWayOfEatingAndItsAftertaste)
{
    const std::tuple<Dish, std::string, std::string> cases[] = {
        {Dish::Burger, EatingAnims::BITE, EatingAnims::SWEET},
        {Dish::SpicyNoodle, EatingAnims::SLURP, EatingAnims::SPICY},
        {Dish::Curry, EatingAnims::BITE, EatingAnims::SPICY},
        {Dish::IceCream, EatingAnims::BITE, EatingAnims::COLD},
        {Dish::Bingsu, EatingAnims::BITE, EatingAnims::COLD}};
    for (const auto& [dish, eating, aftertaste] : cases) {
        SCOPED_TRACE(EnumName(dish));
        Serve({dish, Dish::BobaTea});
        PickUp(Food(0));
        CarryTo(Mouth());
        // The flag turns true as the bite starts, so the eating face is checked at that moment;
        // the aftertaste is read 1.4 s after the release.
        Until([] { return Eating().isEatingInMainGp; });
        EXPECT_EQ(Face(), eating);
        LetGo();
        StepSeconds(1.4f);
        EXPECT_EQ(Face(), aftertaste);
    }
}

TEST_F(TableFoodsTest, ACupWaitsForABiteUnderWayAndDoesNotCutItShort)
{
    Serve({Dish::Tanghulu, Dish::BobaTea});
    // Set by hand to stand for another food's bite. While it is on, the cup may neither start at
    // the mouth nor clear the flag when carried away. Once it is off, the cup already waiting
    // there must start within two frames, with no new move.
    Eating().isEatingInMainGp = true;
    PickUp(Food(1));
    CarryTo(Mouth());
    StepSeconds(0.5f);
    CarryTo(Mouth() + AWAY);
    EXPECT_TRUE(Eating().isEatingInMainGp);
    CarryTo(Mouth());
    StepSeconds(0.5f);
    EXPECT_NE(Face(), DRINK);

    Eating().isEatingInMainGp = false;
    Step(2);
    EXPECT_EQ(Face(), DRINK);
}

TEST_F(TableFoodsTest, WhateverTheFingerDoesTheTableCanBeFinished)
{
    const std::tuple<int, int, Dish> cases[] = {
        {540, 960, Dish::Tanghulu}, {540, 1200, Dish::Burger}, {720, 960, Dish::Curry}};
    for (const auto& [width, height, dish] : cases) {
        SCOPED_TRACE(EnumName(dish));
        Restart({.width = width, .height = height});
        Serve({dish, Dish::BobaTea});
        Bot bot(*this);
        // Jabs, flicks through the mouth and off the screen, and releases at any moment.
        for (int gesture = 0; gesture < 60 && !Eating().HasEatenAll(); ++gesture) {
            const Vec2 food = Eating().FoodOnTable()[bot.Pick(2)]->WorldPosition();
            bot.Press(food);
            for (int moves = bot.Pick(4); moves > 0; --moves) {
                // A result of 0 from Pick(3) sends the finger up to height 12 at a random x;
                // otherwise it goes to the mouth or straight below it.
                Move(Bot::Pixel(bot.Pick(3) ? Mouth() - Vec2(0, bot.Pick(5)) : Vec2(bot.Pick(30) - 15, 12)));
                Step(1 + bot.Pick(14));
            }
            LetGo();
            Step(bot.Pick(8));
        }
        // The gestures stop after 60 or when all is eaten, and the bot finishes whatever is left.
        // A food stuck in the hand or a bite that never ended would show in the two flags.
        bot.PlayOn("WinScreen");
        EXPECT_FALSE(Eating().isHoldingFood);
        EXPECT_FALSE(Eating().isEatingInMainGp);
    }
}

} // namespace
