/*
 * Plays a main stream of two cooked dishes with a locked restaurant dish beside them, and checks
 * how an ad unlocks that dish and moves the end of the stream. A claim made in time puts the dish
 * among the foods on the table, so it has to be eaten too and the wait for the end starts again
 * after it. A claim that comes after the stream has stopped changes nothing.
 */
#include "engine/render/Camera.h"
#include "sdk/clients/local/LocalConsent.h"
#include "stream/eating/DinningFood.h"
#include "stream/eating/EatingTest.h"

using namespace GamePlay;

namespace {

constexpr int MONEY_FOR_A_FOOD = 100;
constexpr int MONEY_FOR_A_RESULT = 500;

// The restaurant's dish that lies beside two cooked ones, for an ad.
class ExpensiveFoodTest : public EatingTest {
protected:
    // Ads were allowed when first asked.
    ExpensiveFoodTest() { Prefs::SetInt(KestovaSDK::LocalConsent::KEY_ADS_ALLOWED, 1); }

    // Opens the stream as well, so it is called once, at the start of a test. The table's own
    // pointer to the dish is empty again after going home.
    DinningFood& Dear()
    {
        Serve({Dish::Tanghulu, Dish::BobaTea});
        return *Eating().expensiveFood;
    }

    void EatTheCookedDishes()
    {
        // A claimed dish is on the table too, so this plays on until it is eaten as well.
        PlayOn([] { return Eating().HasEatenAll(); });
    }

    // Runs the step that asks for the ad, then stays long enough for it to be watched to its end,
    // which is what earns the dish.
    void WatchAd(const std::function<void()>& ask)
    {
        ask();
        Until("btnCloseAd");
        StepSeconds(6);
    }

    static bool IsLive() { return Ui().dinningMukbangGamePlay->canReceiveClickEvent; }
    static bool IsOnTable(const DinningFood& food)
    {
        // The table keeps nodes, so the dish is looked up by its node.
        return std::ranges::find(Eating().FoodOnTable(), Ref<Node>(food.GetNode())) != Eating().FoodOnTable().end();
    }
};

TEST_F(ExpensiveFoodTest, ItWaitsLockedUntilAnAdIsWatchedAndThenMustBeEaten)
{
    DinningFood& dear = Dear();
    EXPECT_GE(dear.IdFood(), 9);
    EXPECT_LE(dear.IdFood(), 17);
    EXPECT_FALSE(IsOnTable(dear));
    EXPECT_TRUE(dear.IsLocked());

    Bot(*this).Press(dear.GetNode().WorldPosition());
    StepSeconds(0.5f);
    EXPECT_FALSE(dear.IsPressed()) << "a locked dish cannot be lifted";
    LetGo();

    Tap("btnClaim");
    Until("btnCloseAd");
    // Closed as soon as the button shows, which does not count as watched.
    Tap("btnCloseAd");
    StepSeconds(1);
    EXPECT_TRUE(dear.IsLocked()) << "an ad that was not watched to its end";

    WatchAd([this] { Tap("btnClaim"); });
    EXPECT_FALSE(dear.IsLocked());
    EXPECT_TRUE(IsOnTable(dear));
    EXPECT_FALSE(HasTarget("btnClaim"));

    const int money = Db().wallet.GetMoney();
    EatTheCookedDishes();
    EXPECT_TRUE(dear.IsFinished()) << "the stream waits for the claimed dish";
    PlayOn("WinScreen");
    GoHome();
    // Two cooked dishes and the claimed one, plus the result: 3 * 100 + 500 = 800.
    EXPECT_EQ(Db().wallet.GetMoney(), money + 3 * MONEY_FOR_A_FOOD + MONEY_FOR_A_RESULT);
    EXPECT_FALSE(Eating().expensiveFood);
}

TEST_F(ExpensiveFoodTest, ItsOfferIsShownButKeptOutOfThePostPhoto)
{
    const DinningFood& dear = Dear();
    const Ref<Node> offer = dear.GetNode().Find("btnClaim");
    ASSERT_TRUE(offer);
    EXPECT_TRUE(HasTarget("btnClaim"));
    // Layers are bits, so a result of 0 means that this camera does not draw the button.
    EXPECT_EQ(Ui().photos.screenShotCam->SeenLayers() & offer->Layer(), 0u) << "a button in the photo of the post";
    EXPECT_NE(Ui().gameplayUICam->SeenLayers() & offer->Layer(), 0u);
}

TEST_F(ExpensiveFoodTest, AClaimAsTheStreamEndsPostponesItOnce)
{
    DinningFood& dear = Dear();
    EatTheCookedDishes();
    // Half a second into the three-second wait for the end; the ad and the steps after it last far
    // longer than what was left.
    StepSeconds(0.5f);
    WatchAd([this] { Tap("btnClaim"); });
    ASSERT_TRUE(IsOnTable(dear));
    StepSeconds(3);
    EXPECT_TRUE(IsLive());

    EatTheCookedDishes();
    StepSeconds(2.9f);
    EXPECT_TRUE(IsLive()) << "the end counts from the claimed dish";
    StepSeconds(0.2f);
    EXPECT_FALSE(IsLive());
    GoHome();
    // The counter reads 2 after a single ending, so the postponed end did not also run.
    EXPECT_EQ(Db().progress.CurrentPlayAllModesTimes.Get(), 2);
}

TEST_F(ExpensiveFoodTest, TheOfferEndsSoonAfterTheCookedDishesAndALateClaimIsTurnedDown)
{
    DinningFood& dear = Dear();
    EatTheCookedDishes();
    // The offer was still open at 0.5 seconds in the test above and is gone at 0.8.
    StepSeconds(0.8f);
    EXPECT_FALSE(HasTarget("btnClaim"));

    // An answer that comes after the stream has stopped has no stream to join.
    StepSeconds(2.5f);
    ASSERT_FALSE(IsLive());
    // The button is gone by now, so the claim is called directly.
    WatchAd([&] { dear.OnClickBtnClaimByAds(); });
    EXPECT_TRUE(dear.IsLocked());
    EXPECT_FALSE(IsOnTable(dear));
    Until("WinScreen", 5);
    GoHome();
    EXPECT_EQ(Db().progress.CurrentPlayAllModesTimes.Get(), 2);
}

} // namespace
