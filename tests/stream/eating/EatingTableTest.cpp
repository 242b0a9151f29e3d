/*
 * Checks how the eating table places foods, notices that all of them are eaten, ends the stream
 * and pays donations. Several tests report foods as finished directly instead of eating them, then
 * step time to just before and just after the three seconds that the stream waits. The cart test
 * sets the dining mode itself and reports ids, and the donation tests replace the bands in the
 * shared database to get amounts known beforehand.
 */
#include "engine/render/SpriteRenderer.h"
#include "stream/eating/EatingTest.h"

using namespace GamePlay;

namespace {

class EatingTableTest : public EatingTest {
protected:
    // Reports each food on the table without eating it. A second call reports the same nodes
    // again, which the tests use for duplicates.
    static void ReportAll()
    {
        for (const Ref<Node>& food : Eating().FoodOnTable())
            Eating().AddCompletelyEatenFoodIntoList(food);
    }

    static bool IsLive() { return Ui().mainMukbangGamePlay->canReceiveClickEvent; }
};

TEST_F(EatingTableTest, AnyPlanGetsAVisibleTableAndCanBeFinished)
{
    // Each plan stands with the number of foods it should put on the table. A repeated dish adds
    // nothing: two of BobaTea give 1 food.
    const std::pair<std::vector<Dish>, int> plans[] = {{{Dish::Tanghulu}, 3},
                                                       {{Dish::Curry}, 3},
                                                       {{Dish::BobaTea, Dish::Tanghulu}, 2},
                                                       {{Dish::Burger, Dish::Tanghulu}, 2},
                                                       {{Dish::Burger, Dish::Curry}, 2},
                                                       {{Dish::BobaTea, Dish::BobaTea}, 1}};
    for (const auto& [plan, foods] : plans) {
        SCOPED_TRACE(testing::PrintToString(plan));
        Bot bot(*this);
        bot.GoHome();
        std::ranges::for_each(plan, Cook);
        // As the worst of the minigames leave it.
        Ui().stage.ShowTable(-4.74f);
        Ui().stage.HideTable();
        GoLive(plan);

        EXPECT_TRUE(Ui().stage.table->IsActive());
        // The table was left at -4.74 above and has to be back at its own height for the stream.
        EXPECT_EQ(Ui().stage.table->GetNode().Position().y, -8);
        // Asserted, because the loop below indexes up to this count.
        ASSERT_EQ(Eating().FoodOnTable().size(), foods);
        for (int i = 1; i < foods; ++i)
            EXPECT_NE(Eating().FoodOnTable()[i]->Parent(), Eating().FoodOnTable()[i - 1]->Parent());
        bot.PlayOn("WinScreen");
        EXPECT_FALSE(Scene::Find<GamePlayFood>());
    }
}

TEST_F(EatingTableTest, AStreamWithNothingToEatEndsByItself)
{
    Bot(*this).GoHome();
    // The dish is planned but never cooked, so the table stays empty.
    GoLive({Dish::BobaTea});
    Until("WinScreen", 6);
}

TEST_F(EatingTableTest, AFoodReportedTwicePaysOnceAndTheStreamEndsOnce)
{
    Serve({Dish::BobaTea});
    ReportAll();
    StepSeconds(2);
    // The repeat comes at 2 seconds. The stream is live at 2.9 and over at 3.1, so the wait still
    // counts from the first report.
    ReportAll();
    StepSeconds(0.9f);
    EXPECT_TRUE(IsLive());
    StepSeconds(0.2f);
    EXPECT_FALSE(IsLive());

    Bot(*this).GoHome();
    StepSeconds(5);
    // Three foods at 100 and 500 for the result; a food paid twice would show as 100 more.
    EXPECT_EQ(Db().wallet.GetMoney(), 3 * 100 + 500);
    // One ended stream brings the counter to 2, and a second ending would bring it to 3.
    EXPECT_EQ(Db().progress.CurrentPlayAllModesTimes.Get(), 2);
}

TEST_F(EatingTableTest, AFoodThatJoinsLatePostponesTheEndUnlessTheStreamHasStopped)
{
    Serve({Dish::BobaTea});
    ReportAll();
    StepSeconds(0.5f);
    // Joins half a second into the wait and cancels it. The reports at 2 seconds start a new one,
    // which is still running at 4.9 and over at 5.1.
    Eating().AddFoodOnTable(Node::Create("Claimed"));
    StepSeconds(1.5f);
    ReportAll();
    StepSeconds(2.9f);
    EXPECT_TRUE(IsLive()) << "the end counts from the last food";
    StepSeconds(0.2f);
    // The stream has stopped by now, so this food must not hold back the result.
    Eating().AddFoodOnTable(Node::Create("Too late"));
    StepSeconds(1.3f);
    EXPECT_FALSE(IsActive("WinScreen"));
    Until("WinScreen", 1);
    StepSeconds(6);
    EXPECT_EQ(Db().progress.CurrentPlayAllModesTimes.Get(), 2);
}

TEST_F(EatingTableTest, AFoodStillHeldWhenTheStreamStopsIsPutBack)
{
    Serve({Dish::Tanghulu});
    PickUp(Food(0));
    Ui().mainMukbangGamePlay->ActiveCanClickInFood(false);
    Step(2);
    EXPECT_FALSE(Food(0).IsPressed());
    EXPECT_FALSE(Eating().isHoldingFood);
}

TEST_F(EatingTableTest, ARepeatedIdInTheCartNeedsAReportOfItsOwn)
{
    Bot(*this).GoHome();
    EXPECT_THAT(Eating().DinningFoodIdInCart(), testing::ElementsAre(1, 5, 6));
    // No stream is opened here, so the mode is set by hand.
    Ui().mukbangInMode = MukbangInMode::Dining;
    Eating().ClearDinningFoodInCart();
    for (const int id : {5, 5, 6})
        Eating().AddDinningFoodInCart(id);

    // After 5 and 6 each id has been reported once, but the cart holds 5 twice and still waits for
    // the third report.
    for (const int id : {5, 6, 5}) {
        EXPECT_FALSE(Eating().CheckHasEatenAllOfDiningFood());
        Eating().AddCompletelyEatenDiningFoodIntoList(id);
    }
    EXPECT_TRUE(Eating().CheckHasEatenAllOfDiningFood());
    Until("WinScreen", 6);
    EXPECT_TRUE(Eating().DinningFoodIdInCart().empty());
}

TEST_F(EatingTableTest, ADonationComesFromTheFirstBandThatHoldsTheDraw)
{
    Until("DataBaseManager");
    const auto useBands = [](std::vector<DonatedMoneyPercent> bands) {
        Db().donatedMoneyInDinMukData =
            std::make_shared<DonatedMoneyInDiningMukbagnData>(DonatedMoneyInDiningMukbagnData{std::move(bands)});
    };
    // The first band starts at 100 and is passed over; the second holds the draw, so the third is
    // not reached. For 155 that gives 10 + 77, as 77.5 is cut down.
    useBands({{100, 200, 9, 9}, {0, 100, 0.5f, 10}, {0, 100, 9, 9}});
    EXPECT_EQ(EatingTable::GetDonatedMoneyInDiningMukbang(0), 10);
    EXPECT_EQ(EatingTable::GetDonatedMoneyInDiningMukbang(155), 87);

    // Announced before the call that logs it. Without bands the donation is 0.
    ExpectError("Miss data about Donated Money In Dining Mukbang");
    useBands({});
    EXPECT_EQ(EatingTable::GetDonatedMoneyInDiningMukbang(100), 0);
}

TEST_F(EatingTableTest, ADonationPaidByTheTableNeedsTheOverlayToFlyTo)
{
    Bot(*this).GoHome();
    Db().donatedMoneyInDinMukData =
        std::make_shared<DonatedMoneyInDiningMukbagnData>(DonatedMoneyInDiningMukbagnData{{{0, 100, 0.5f, 10}}});
    const int money = Db().wallet.GetMoney();
    Eating().AddDonatedMoneyInDiningMukbang(100);
    StepSeconds(3);
    EXPECT_EQ(Db().wallet.GetMoney(), money);

    Serve({Dish::Tanghulu});
    Eating().AddDonatedMoneyInDiningMukbang(100);
    StepSeconds(3);
    // The single band makes the amount certain: half of 100 and 10 more.
    EXPECT_EQ(Db().wallet.GetMoney(), money + 60);
}

} // namespace
