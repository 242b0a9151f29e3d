/*
 * Tests the prize wheel from its geometry to its payments. Two tests ask PrizeAt and RestingAngle
 * directly and compare the answers with the segments as they are drawn. The other two spin through
 * the button: SpinOnce reads the prize under the pointer once the wheel has stopped, and the money
 * gained once the popup is idle. Restarting with a chosen date and seed makes the spins repeatable
 * and decides whether the free spin is still there.
 */
#include "core/data/DataBaseManager.h"
#include "engine/widgets/Text.h"
#include "screens/wheel/LuckyWheelItem.h"
#include "screens/wheel/LuckyWheelPopup.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <cmath>
#include <set>

using namespace CoreUI;

namespace {

// The time from the tap to the payment: the spin and then the pause in which the result is shown.
constexpr float SPIN_TO_COINS = LuckyWheelPopup::SPIN_SECONDS + LuckyWheelPopup::RESULT_PAUSE;

class LuckyWheelTest : public GameTest {
protected:
    // Waits for the popup to stop growing as well, so that the tests find it at its full size.
    LuckyWheelPopup& Open()
    {
        GoHome();
        Tap("btnWheel");
        Until("LuckyWheelPopup");
        Until([] { return !Ui().luckyPop->IsScaling(); });
        return *Ui().luckyPop;
    }

    // The prize written on the segment whose middle stands nearest the pointer, at the top.
    static int UnderPointer()
    {
        int best = 0;
        // Larger than the distance any segment can have, which is 180 at most, so the first prize
        // segment is always taken.
        float nearest = 360;
        for (const Ref<Node>& segment : Ui().luckyPop->Wheel()->Children()) {
            // The wheel also has children that are not prizes; they are passed over.
            const Ref<LuckyWheelItem> item = segment->Get<LuckyWheelItem>();
            if (!item)
                continue;
            // The remainder folds the angle into -180 to 180. A segment at 350 degrees is
            // therefore 10 away from the pointer and beats one at 20.
            const float away = std::abs(std::remainder(segment->WorldRotation(), 360.0f));
            if (away < nearest) {
                nearest = away;
                best = item->GetValue();
            }
        }
        return best;
    }

    // Spins, and gives what was paid and what the pointer showed.
    std::pair<int, int> SpinOnce()
    {
        const int before = Db().wallet.GetMoney();
        Tap("spinBtn");
        StepSeconds(LuckyWheelPopup::SPIN_SECONDS + 0.1f);
        // Read while the wheel rests, before the wait for the payment.
        const int shown = UnderPointer();
        UntilIdle();
        return {Db().wallet.GetMoney() - before, shown};
    }

    void UntilIdle()
    {
        // The cover node is active while a spin is being settled, so its disappearance marks the
        // moment when the wallet can be compared.
        Until([] { return !Ui().luckyPop->GetNode().Find("cover")->IsActive(); }, 5);
    }

    static bool AdIconShows() { return Ui().luckyPop->GetNode().Find("adIcon")->IsActive(); }
};

TEST_F(LuckyWheelTest, TheSegmentsMeetHalfwayBetweenTheirMiddles)
{
    LuckyWheelPopup& wheel = Open();
    // The middles stand 60 degrees apart, so the borders lie at 30, 90 and so on. A border belongs
    // to the slice before it: 30 still pays 1200 and 30.5 pays 2200. The 1200 slice runs across
    // zero, from just above 330 to 30.
    const struct {
        float degrees;
        int prize;
    } stops[] = {{0, 1200},   {30, 1200},  {30.5f, 2200}, {90, 2200},  {90.5f, 3500},  {150, 3500},
                 {210, 4000}, {270, 5800}, {300, 8000},   {330, 8000}, {330.5f, 1200}, {359, 1200}};
    for (const auto& [degrees, prize] : stops)
        EXPECT_EQ(wheel.PrizeAt(degrees), prize) << degrees;
}

// For every stop that can be drawn, the wheel rests with the pointer well inside the slice of the prize that the stop
// pays, as drawn by the segment that carries it: never on or near a border.
TEST_F(LuckyWheelTest, EveryStopRestsWellInsideTheSliceThatPays)
{
    // A slice reaches 30 degrees to either side of its middle, so the wheel may rest at most 25
    // from it. Stop 30, for example, lies right on a border and has to be moved inwards without a
    // change of prize.
    constexpr float CLEARANCE = 5;
    LuckyWheelPopup& wheel = Open();
    std::set<int> paidPrizes;
    for (int stop = 2; stop <= 359; ++stop) {
        const float rest = LuckyWheelPopup::RestingAngle(stop);
        wheel.Wheel()->SetRotation(rest);
        // Asks with the rotation the wheel really has after SetRotation, so the check covers what
        // is on the screen.
        const int paid = wheel.PrizeAt(wheel.Wheel()->Rotation());
        EXPECT_EQ(paid, wheel.PrizeAt(static_cast<float>(stop))) << "the stop " << stop << " pays as drawn";
        paidPrizes.insert(paid);
        for (const Ref<Node>& segment : wheel.Wheel()->Children()) {
            const Ref<LuckyWheelItem> item = segment->Get<LuckyWheelItem>();
            if (!item || item->GetValue() != paid)
                continue;
            ASSERT_TRUE(segment->Find("slice")) << "the segment carries its slice";
            // The slice has to turn with its segment exactly, or the coloured area and the amount
            // written on it would part.
            EXPECT_EQ(segment->Find("slice")->WorldRotation(), segment->WorldRotation());
            const float fromMiddle = std::abs(std::remainder(segment->WorldRotation(), 360.0f));
            EXPECT_LE(fromMiddle, 30 - CLEARANCE) << "stop " << stop << " rests at " << rest;
        }
    }
    // All six prizes have to turn up in the sweep; otherwise a wheel that always paid the same one
    // might pass.
    EXPECT_EQ(paidPrizes.size(), 6u);
}

TEST_F(LuckyWheelTest, PaysWhatThePointerShowsOnceAFreeSpinADay)
{
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Restart({.seed = seed, .date = Date{2026, 12, 18}});
        Open();
        EXPECT_FALSE(AdIconShows());
        const auto [paid, shown] = SpinOnce();
        EXPECT_EQ(paid, shown) << "seed " << seed;
        // Every amount reads upright wherever the wheel stopped.
        for (const Ref<LuckyWheelItem>& item : Ui().luckyPop->GetNode().GetAllInChildren<LuckyWheelItem>())
            EXPECT_NEAR(std::remainder(item->coinTxt->GetNode().WorldRotation(), 360.0f), 0, 0.01f) << "seed " << seed;
        EXPECT_TRUE(AdIconShows());
        EXPECT_EQ(Prefs::GetInt("FREE_LUCKYWHEELFEASTO2352_2026"), 1);
        // Preferences survive the restart and every seed uses the same date, so the next round
        // would have no free spin left without this.
        Prefs::SetInt("FREE_LUCKYWHEELFEASTO2352_2026", 0);
    }
}

TEST_F(LuckyWheelTest, AfterTheFreeSpinAnAdPaysForTheNextUntilTheDateChanges)
{
    Restart({.date = Date{2026, 12, 18}});
    Open();
    // Uses up the free spin, which leaves the rest of the day to the ads.
    SpinOnce();
    const int money = Db().wallet.GetMoney();

    // Reopened the same day: back at the start, all six prizes written, and the ad asked for.
    Tap("closeBtn");
    // The popup is hidden and kept, so its active state is awaited here and not its removal.
    Until([] { return !Ui().luckyPop->IsNodeActive(); });
    Tap("btnWheel");
    Until([] { return Ui().luckyPop->IsNodeActive() && !Ui().luckyPop->IsScaling(); });
    EXPECT_EQ(Ui().luckyPop->Wheel()->Rotation(), 0);
    EXPECT_TRUE(AdIconShows());
    for (const char* prize : {"1200", "2200", "3500", "4000", "5800", "8000"})
        EXPECT_THAT(Texts(), testing::Contains(prize));

    Tap("spinBtn");
    Until("btnCloseAd");
    Tap("btnCloseAd");
    // Long enough for a whole spin and its payment, so a spin started by mistake would show in the
    // checks below.
    StepSeconds(SPIN_TO_COINS + 1);
    EXPECT_EQ(Db().wallet.GetMoney(), money) << "an ad closed early pays for nothing";
    EXPECT_EQ(Ui().luckyPop->Wheel()->Rotation(), 0) << "nor turns the wheel";

    Tap("spinBtn");
    Until("btnCloseAd");
    // This time the ad is left to run to its end, which earns the spin.
    StepSeconds(5.5f);
    const float start = Ui().luckyPop->Wheel()->Rotation();
    StepSeconds(LuckyWheelPopup::SPIN_SECONDS + 0.1f);
    EXPECT_NE(Ui().luckyPop->Wheel()->Rotation(), start);
    UntilIdle();
    EXPECT_GT(Db().wallet.GetMoney(), money);

    // The money and the used flag are still stored; the new date alone brings the free spin back.
    Restart({.date = Date{2026, 12, 19}});
    Open();
    EXPECT_FALSE(AdIconShows());
    EXPECT_EQ(Ui().luckyPop->Wheel()->Rotation(), 0);
}

} // namespace
