/*
 * Plays the dining stream with a simulated finger and checks how foods are lifted, bitten, drunk,
 * finished and paid for. The fixture fills the cart, opens the stream and waits until presses are
 * accepted; its feeding helpers then press a food, carry the moving part to the mouth, hold it and
 * let go, while the tests read back bites, drunk time, active pieces or the wallet. The cart has
 * to be filled before the stream is spawned, because the dishes on the table follow it. One test
 * opens no stream and instead builds plate views from an inline template. The donation test runs
 * twice, with the reward gift setting off and on.
 */
#include "engine/content/Template.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Canvas.h"
#include "stream/eating/ClickedDiningFood.h"
#include "stream/eating/DinningFood.h"
#include "stream/eating/EatingTest.h"
#include "stream/overlay/MukbangScreen.h"
#include "ui/guides/SwipeFoodGuide.h"

#include <nlohmann/json.hpp>

#include <fstream>

using namespace GamePlay;

namespace {

// The loops below walk food ids from 1 up to this number, so it is the highest id as well as the
// count.
constexpr int FOODS = 17;
constexpr int MONEY_FOR_A_RESULT = 500;

class DiningFoodsTest : public EatingTest {
protected:
    // Restarts the game, so it has to come before going home and before any balance is read.
    void SetRewardGifts(bool on)
    {
        const std::string config = DataFolder() + "/remote.json";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the restart reads it. The inner braces are one pair of key and value, which the
        // library turns into an object.
        std::ofstream(config) << nlohmann::json{{CONFIG::SHOW_REWARD_GIFT_IN_GAME, on}};
        Restart({.remoteConfigUrl = "file://" + config});
    }

    // From home into a dining stream of a tray's foods, up to the moment when they can be pressed.
    void GoDining(const std::vector<int>& ids)
    {
        // A fresh game already has foods in its cart, and they would join the tray if they were
        // left there.
        Eating().ClearDinningFoodInCart();
        for (const int id : ids)
            Eating().AddDinningFoodInCart(id);
        Ui().homeScr->SetNodeActive(false);
        Ui().character.SpawnCharacterMukbangAnim(MukbangInMode::Dining);
        Ui().screens.SpawnMukbangScreen(MukbangInMode::Dining, {}, true,
                                        [] { Ui().mukbangScr->ShowWhenDoneTransition(MukbangInMode::Dining); });
        // The pointer is tested first, since the play may not exist yet in the frames after the
        // spawn.
        Until([] { return Ui().dinningMukbangGamePlay && Ui().dinningMukbangGamePlay->canReceiveClickEvent; });
    }

    // The index is the place on the table, which follows the order of the tray; an index past the
    // end throws.
    static DinningFood& Dish(int index) { return *Eating().DinningFoodInTable().at(index).As<DinningFood>(); }

    // Gives an empty reference while the moving collider is disabled, so the result doubles as the
    // answer to whether the food is lifted.
    static Ref<Collider> Carried(const DinningFood& food)
    {
        const Ref<Collider> collider = food.GetNode().Find("movedFoodCollider")->Get<Collider>();
        return collider->IsEnabled() ? collider : Ref<Collider>{};
    }

    // Lifts a food, holds what is carried of it at the mouth for a while, and puts it down.
    void FeedOnce(const DinningFood& food, float seconds)
    {
        const Ref<Collider> onTable = food.GetNode().Find("foodCollider")->Get<Collider>();
        // A food put down a moment ago may not be pressable yet, so the press waits for its table
        // collider.
        Until([&] { return onTable->IsEnabled(); });
        const Vec2 finger = onTable->WorldBounds().Center();
        Bot(*this).Press(finger);
        Until([&] { return static_cast<bool>(Carried(food)); }, 1);
        const Vec2 tip = Carried(food)->WorldBounds().Center();
        // The finger keeps its offset from the carried part. With the finger at y -3 and the
        // part's centre at y -2, the finger goes 1 below the mouth and the centre lands on it.
        Slide(Bot::Pixel(Mouth() + finger - tip), 0.2f);
        StepSeconds(seconds);
        LetGo();
        StepSeconds(0.3f);
    }

    // Feeds in trips of 1.5 seconds until the food is finished. Twelve trips, 18 seconds at the
    // mouth, is the limit, so a food that never ends fails with its id and bites instead of
    // looping on. A finished food is not touched.
    void EatUp(const DinningFood& food)
    {
        for (int trip = 0; trip < 12 && !food.IsFinished(); ++trip)
            FeedOnce(food, 1.5f);
        EXPECT_TRUE(food.IsFinished()) << "food " << food.IdFood() << " after " << food.AteTimes() << " bites";
    }
};

TEST_F(DiningFoodsTest, EveryFoodCanBeEatenToItsEnd)
{
    Bot(*this).GoHome();
    for (int first = 1; first <= FOODS; first += 3) {
        // The ids are capped at the last food to keep three dishes on each tray: the trays are 1 2
        // 3, then 4 5 6, and at the end 16 17 17.
        const std::vector<int> tray{first, std::min(first + 1, FOODS), std::min(first + 2, FOODS)};
        SCOPED_TRACE(testing::PrintToString(tray));
        GoDining(tray);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Dish(i).IdFood(), tray[i]);
            EatUp(Dish(i));
        }
        // With the whole tray eaten the stream has to end by itself; going home then gives the
        // next tray a clean start.
        Until("WinScreen", 8);
        Bot(*this).GoHome();
    }
}

// Brought up from below and pushed on over the face, as a player does, every food is bitten with the part that meets
// the mouth at the mouth: never short of it, and never up over the nose and eyes.
TEST_F(DiningFoodsTest, EveryFoodIsBittenAtTheMouthHoweverFarItIsPushed)
{
    // Allowances in world units for the top edge of the carried part: how far under the mouth it
    // may be when bitten, and how far over it when pushed on.
    constexpr float BELOW = 1.0f, ABOVE = 0.05f;
    Bot(*this).GoHome();
    for (int first = 1; first <= FOODS; first += 3) {
        const std::vector<int> tray{first, std::min(first + 1, FOODS), std::min(first + 2, FOODS)};
        GoDining(tray);
        for (int i = 0; i < 3; ++i) {
            const DinningFood& food = Dish(i);
            SCOPED_TRACE(food.IdFood());
            const Ref<Collider> onTable = food.GetNode().Find("foodCollider")->Get<Collider>();
            const Ref<Collider> part = food.GetNode().Find("movedFoodCollider")->Get<Collider>();
            if (!onTable->IsEnabled())
                continue;
            const Vec2 finger = onTable->WorldBounds().Center();
            Bot(*this).Press(finger);
            Until([&] { return static_cast<bool>(Carried(food)); }, 1);
            StepSeconds(0.2f);
            // Only the sideways offset is corrected, so the part climbs in line with the mouth and
            // its height is left to the loop.
            const float toMouth = Mouth().x - part->WorldBounds().Center().x;
            float lift = 0;
            // A bite raises one counter and a sip the other, so either of them stops the climb. At
            // 0.05 a frame the limit of 8 is reached after about 160 frames.
            while (food.AteTimes() == 0 && food.DrunkTime() == 0 && lift < 8) {
                lift += 0.05f;
                Move(Bot::Pixel(finger + Vec2(toMouth, lift)));
                Step();
            }
            ASSERT_LT(lift, 8) << "brought up, it is eaten";
            // With the mouth at y 2, the top of the part has to be above y 1 at the first bite.
            EXPECT_GT(part->WorldBounds().max.y, Mouth().y - BELOW) << "bitten where it meets the mouth";
            // Pushes the finger 3 units past the point of the bite, then watches twelve frames for
            // the part following it over the face.
            Slide(Bot::Pixel(finger + Vec2(toMouth, lift + 3)), 0.1f);
            for (int frame = 0; frame < 12; ++frame) {
                Step();
                // The height is checked just in the frames where the part is still enabled, as a
                // bite may have ended the carrying.
                if (part->IsEnabled()) {
                    EXPECT_LT(part->WorldBounds().max.y, Mouth().y + ABOVE) << "pushed up, it stays at the mouth";
                }
            }
            LetGo();
            StepSeconds(0.4f);
        }
        Bot(*this).GoHome();
    }
}

TEST_F(DiningFoodsTest, PiecesGoFromTheFirstAndADrinkEmptiesOverManyTrips)
{
    Bot(*this).GoHome();
    GoDining({2, 17, 1});
    const DinningFood& pieces = Dish(0);
    // Takes the path of a list node and returns the active flags of its children in order, so the
    // first flag is the first piece.
    const auto shown = [&](const char* list) {
        std::vector<bool> active;
        for (const Ref<Node>& piece : pieces.GetNode().Find(list)->Children())
            active.push_back(piece->IsActive());
        return active;
    };
    // A hold this short is meant for a single bite. The lists below are right for one bite only,
    // hence the assert.
    FeedOnce(pieces, 0.4f);
    ASSERT_EQ(pieces.AteTimes(), 1);
    EXPECT_THAT(shown("foodCollider/look/optionsInFood"), testing::ElementsAre(false, true, true, true, true));
    // The carried copy has to lose the same piece as the one on the table, or the food would
    // change when lifted.
    EXPECT_THAT(shown("movedFoodParentTf/look/movedOptionsInFood"),
                testing::ElementsAre(false, true, true, true, true));

    // Fruit punch lasts 4 seconds; its toppings go at 30, 50, 70 and 90 percent.
    const DinningFood& drink = Dish(1);
    const auto toppings = [&] {
        std::vector<bool> active;
        for (const Ref<Node>& topping : drink.GetNode().Find("foodCollider/look/toppingsSpRen")->Children())
            active.push_back(topping->IsActive());
        return active;
    };
    FeedOnce(drink, 1.9f);
    const float drunk = drink.DrunkTime();
    // Of 4 seconds, 30 percent is 1.2 and 50 percent is 2. Between these two marks exactly the
    // first topping is gone.
    EXPECT_GT(drunk, 1.2f);
    EXPECT_LT(drunk, 2);
    EXPECT_THAT(toppings(), testing::ElementsAre(false, true, true, true));
    EXPECT_FALSE(drink.IsFinished());
    // The hold is worked out from what was really drunk: after 1.7 seconds it lasts 1.9, which
    // brings the drink to about 3.6 and leaves about 0.4 for the last trip.
    FeedOnce(drink, 4.0f - drunk - 0.4f);
    EXPECT_FALSE(drink.IsFinished()) << "the drink was put down just short of its end";
    FeedOnce(drink, 0.5f);
    EXPECT_TRUE(drink.IsFinished());
    // The last hold of 0.5 is longer than what is left, yet the total stops at 4 exactly.
    EXPECT_FLOAT_EQ(drink.DrunkTime(), 4);
    EXPECT_THAT(toppings(), testing::ElementsAre(false, false, false, false));
}

TEST_F(DiningFoodsTest, EachBiteFreesTheHandAndAFoodKeptAtTheMouthIsBittenAgain)
{
    Bot(*this).GoHome();
    // Pieces, and a food bitten by masks.
    GoDining({2, 1, 3});
    for (const int dish : {0, 1}) {
        const DinningFood& food = Dish(dish);
        const Ref<Collider> onTable = food.GetNode().Find("foodCollider")->Get<Collider>();
        const Vec2 finger = onTable->WorldBounds().Center();
        Bot(*this).Press(finger);
        Until([&] { return static_cast<bool>(Carried(food)); }, 1);
        EXPECT_TRUE(Eating().isHoldingFood);
        const Vec2 tip = Carried(food)->WorldBounds().Center();
        Slide(Bot::Pixel(Mouth() + finger - tip), 0.2f);
        // The finger stays down from here until the release at the end of the loop, so later bites
        // come without a new press.
        Until([&] { return food.AteTimes() == 1; }, 2);
        // The first bite clears the holding flag although the finger has not let go.
        EXPECT_FALSE(Eating().isHoldingFood) << "food " << food.IdFood();
        StepSeconds(3);
        EXPECT_GT(food.AteTimes(), 1) << "food " << food.IdFood();
        LetGo();
        StepSeconds(0.3f);
    }
}

// The restaurant's own plate view, which the menu's templates do without.
TEST_F(DiningFoodsTest, APlateViewLosesPiecesFromTheLastOrTheRecordsBites)
{
    Bot(*this).GoHome();
    // Parent of the foods and plates made below; no dining stream is opened here.
    const Ref<Node> table = Node::Create("Plates");
    const auto dish = [&](int id) -> DinningFood& {
        const Ref<DinningFood> food =
            Content::Load<Template>(EatingTable::DinningFoodPath(id))->Instantiate<DinningFood>(table);
        food->Show();
        return *food;
    };
    // Builds a view with a pressable collider, three pieces and an included bite view, which are
    // the parts that the checks look at. Each call gives a new one.
    const auto plate = [&] {
        return Template(Data::Parse(R"(
            tag: DinningFood
            BoxCollider: { size: 2, pressable: true }
            ClickedDiningFood: { thisCollider2D: ., appearDuration: 0.2, listOptionObj: listOptionObj/*, biteView: biteView }
            children:
              - { name: listOptionObj, children: [{ name: a }, { name: b }, { name: c }] }
              - { name: biteView, include: MainFood/BiteView })",
                                    "plate.yaml"))
            .Instantiate(table)
            ->Get<ClickedDiningFood>();
    };
    const auto touchable = [](const ClickedDiningFood& view) { return view.GetNode().Get<Collider>()->IsEnabled(); };
    const auto pieces = [](const ClickedDiningFood& view) {
        std::vector<bool> active;
        for (const Ref<Node>& piece : view.GetNode().Find("listOptionObj")->Children())
            active.push_back(piece->IsActive());
        return active;
    };

    // Takoyaki is eaten like a skewer; a drink is not.
    const Ref<ClickedDiningFood> skewer = plate();
    skewer->Show(dish(4), 1);
    // Food 4 keeps all three pieces after one bite, while food 2 below loses the last one, c.
    EXPECT_THAT(pieces(*skewer), testing::ElementsAre(true, true, true));
    skewer->Show(dish(2), 1);
    EXPECT_THAT(pieces(*skewer), testing::ElementsAre(true, true, false));
    EXPECT_FLOAT_EQ(skewer->GetNode().Scale().x, 0) << "it pops in";
    // The template sets an appear duration of 0.2 seconds, so after 0.25 the scale has reached 1.
    StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(skewer->GetNode().Scale().x, 1);
    EXPECT_TRUE(touchable(*skewer));
    // Three bites use up the three pieces, so the view goes away together with its collider.
    skewer->Show(dish(2), 3);
    EXPECT_FALSE(skewer->IsActive());
    EXPECT_FALSE(touchable(*skewer));

    // A hot dog is lifted whole; a spoonful of ramen leaves its gap on the plate.
    const DinningFood& hotDog = dish(7);
    const auto mask = [](const ClickedDiningFood& view) {
        return view.GetNode().Find("biteView/spriteMask")->Get<SpriteMask>()->GetSprite();
    };
    const Ref<ClickedDiningFood> bitten = plate();
    bitten->ShowUseMaskFood(hotDog, 1);
    // Bites count from 1 and masks from 0, so one bite of the hot dog shows mask 0.
    EXPECT_EQ(mask(*bitten), hotDog.Infos()->masksSprite[0]);
    EXPECT_TRUE(touchable(*bitten));
    bitten->HideUseMaskFood();
    EXPECT_FALSE(bitten->IsActive());
    // After the fourth bite the view stays visible but takes no more presses.
    bitten->ShowUseMaskFood(hotDog, 4);
    EXPECT_TRUE(bitten->IsActive());
    EXPECT_FALSE(touchable(*bitten)) << "nothing is left to bite";

    const DinningFood& ramen = dish(3);
    bitten->ShowUseMaskFood(ramen, 2);
    bitten->HideUseMaskFood();
    EXPECT_TRUE(bitten->IsActive());
    EXPECT_FALSE(touchable(*bitten));
    // Hiding after two bites shows mask 2, that of the third bite, as if the spoonful in the hand
    // were already gone.
    EXPECT_EQ(mask(*bitten), ramen.Infos()->masksSprite[2]);
}

// The lowest and the highest that a viewer gives for a food of this price.
std::pair<int, int> Donations(int price)
{
    // The limits of the draw are ignored, because any band may come up.
    const auto& bands = Db().donatedMoneyInDinMukData->donatedMoneyPercents;
    // The start values give way to the first band: its amount is below INT_MAX and, when positive,
    // above 0.
    std::pair<int, int> range{INT_MAX, 0};
    for (const DataCore::DonatedMoneyPercent& band : bands) {
        // The product is cut to a whole number before the sum: a price of 155 in a band of 0.5 and
        // 10 gives 77 + 10 = 87.
        const int money = band.money + static_cast<int>(band.multi * static_cast<float>(price));
        range = {std::min(range.first, money), std::max(range.second, money)};
    }
    return range;
}

// The parameter tells whether reward gifts are shown during the stream.
class DiningDonationsTest : public DiningFoodsTest, public testing::WithParamInterface<bool> {};

TEST_P(DiningDonationsTest, EachFinishedFoodIsPaidOnce)
{
    SetRewardGifts(GetParam());
    Bot(*this).GoHome();
    const int start = Db().wallet.GetMoney();
    // Food 9 is there twice, so two dishes with the same id each have to be paid.
    const std::vector<int> tray{1, 9, 9};
    GoDining(tray);
    // Makes sure that the setting has reached the game, or both runs would test the same thing.
    ASSERT_EQ(Ui().CheckWillShowRewardGiftInGame(), GetParam());

    std::pair<int, int> owed{0, 0};
    for (int i = 0; i < 3; ++i) {
        EatUp(Dish(i));
        const auto [low, high] = Donations(Dish(i).Infos()->priceMoney);
        // The draw is not known, so the limits are added up. Three foods of 10 to 50 each would
        // owe 30 to 150.
        owed = {owed.first + low, owed.second + high};
        // Food that is done stays done, however often it is offered again.
        Bot(*this).Press(Dish(i).GetNode().WorldPosition());
        Slide(Bot::Pixel(Mouth()), 0.2f);
        StepSeconds(1);
        LetGo();
    }
    PlayOn("CollectionScreen");
    Bot(*this).GoHome();
    // The result pays a reward of its own, which is taken off to leave the donations alone.
    const int paid = Db().wallet.GetMoney() - start - MONEY_FOR_A_RESULT;
    EXPECT_GE(paid, owed.first);
    EXPECT_LE(paid, owed.second);
}

INSTANTIATE_TEST_SUITE_P(RewardGifts, DiningDonationsTest, testing::Bool());

// The idle hand goes from the next food to the mouth: a player who follows it, at any shape, sees the food eaten.
TEST_F(DiningFoodsTest, FollowingTheIdleHandFeedsTheStreamer)
{
    // Width over height is about 0.56, 0.43 and 0.75, so the path of the hand has to hold on
    // narrow and wide screens.
    for (const auto& [width, height] : {std::pair{540, 960}, {450, 1050}, {600, 800}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Restart({.width = width, .height = height});
        Bot(*this).GoHome();
        GoDining({3, 8, 10});
        // Nothing is touched here, as the guide comes up only for an idle player.
        StepUntil([] { return Ui().mukbangScr->CheckIsInSwipeFoodGuide(); }, 8);
        ASSERT_TRUE(Ui().mukbangScr->CheckIsInSwipeFoodGuide());

        // This steps the game for about two seconds while it watches the hand, so it has to run
        // before the finger goes down.
        const auto [start, end] = FeedingHandPath();

        Down(start);
        StepSeconds(0.3f);
        Slide(end, 0.6f);
        StepSeconds(2);
        EXPECT_GT(Dish(0).AteTimes(), 0) << "held where the hand ends, the food is eaten";
        Up();
        StepSeconds(1);
    }
}

} // namespace
