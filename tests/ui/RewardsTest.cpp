/*
 * Checks the money label and the flying coins together with the wallet they pay into. A reward
 * passes through three moments that the tests tell apart: the wallet is paid while coins are in
 * the air, the completion runs when they have landed, and the label catches up after that.
 */
#include "WidgetTest.h"
#include "core/data/DataBaseManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"
#include "ui/effects/RewardEffectItem.h"
#include "ui/widgets/MoneyUIController.h"

using namespace CoreUI;

namespace {

class RewardsTest : public WidgetTest {
protected:
    static Ref<MoneyUIController> MakeLabel() { return Make<MoneyUIController>("include: UI/MoneyLabel"); }

    // Every number that the label shows within the next second.
    std::vector<int> Watch(const MoneyUIController& label)
    {
        std::vector<int> shown;
        // Runs one frame past the second and notes a number only when it differs from the one
        // before, so a pause on a number gives one entry.
        for (int frame = 0; frame <= FRAMES_PER_SECOND; ++frame, Step())
            if (const int number = std::stoi(label.moneyTxt->GetText()); shown.empty() || number != shown.back())
                shown.push_back(number);
        return shown;
    }
};

TEST_F(RewardsTest, TheLabelCountsInTenthsAndEndsOnTheStoredMoney)
{
    using testing::ElementsAre;
    Db().wallet.SetMoney(777);
    const auto label = MakeLabel();
    // A tenth of 5 is 0 in whole numbers, so there is nothing to count and the stored money stays
    // in view.
    label->StartChangingMoney(0.5f, 100, 105);
    EXPECT_THAT(Watch(*label), ElementsAre(777));
    label->StartChangingMoney(1, 0, 100);
    EXPECT_THAT(Watch(*label), ElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 777));

    label->StartChangingMoney(1, 0, 5000);
    // Replaces the count to 5000 before it shows a frame. A tenth of 25 is cut to 2, hence the
    // steps from 50 to 48 and on.
    label->StartChangingMoney(0.5f, 50, 25);
    EXPECT_THAT(Watch(*label), ElementsAre(50, 48, 46, 44, 42, 40, 38, 36, 34, 32, 30, 28, 777));
}

TEST_F(RewardsTest, PaysWhileTheCoinsFlyAndCompletesWhenAllAreOnTheLabel)
{
    int completions = 0;
    const auto label = MakeLabel();
    Ui().rewards.AddMoneyEffect(500, {}, {}, Counting(completions));
    Step(3);
    EXPECT_EQ(Db().wallet.GetMoney(), 0);
    Until([] { return Db().wallet.GetMoney() == 500; });
    EXPECT_EQ(completions, 0);

    Until([&] { return completions == 1; });
    for (const auto& coin : Scene::FindAll<RewardEffectItem>()) {
        EXPECT_FALSE(coin->IsNodeActive());
        EXPECT_TRUE(Near(coin->GetNode().WorldPosition(), label->moneyIcon->WorldPosition()));
    }
    // The label needs a moment more to count up to the new sum.
    StepSeconds(0.5f);
    EXPECT_EQ(label->moneyTxt->GetText(), "500");
}

TEST_F(RewardsTest, OverlappingRewardsEachPayAndCompleteOnceWithNoLabelInSight)
{
    // One counter for each reward, so that a completion run twice cannot hide one that never ran.
    int completions[3] = {};
    for (int& count : completions) {
        Ui().rewards.AddMoneyEffect(100, {}, {}, Counting(count));
        StepSeconds(0.2f);
    }
    StepSeconds(3);
    EXPECT_THAT(completions, testing::Each(1));
    EXPECT_EQ(Db().wallet.GetMoney(), 300);
    EXPECT_FALSE(IsActive("RewardEffectController"));
}

TEST_F(RewardsTest, QuittingPaysWhatIsInTheAirOnceAndBeforeTheTakeBack)
{
    Ui().rewards.AddMoneyEffect(100);
    Until([] { return Db().wallet.GetMoney() == 100; });
    Ui().rewards.AddMoneyEffect(500);
    Ui().rewards.AddMoneyEffect(800);
    Db().requests.minusDonatedMoney = 800;
    Step();
    Restart();
    // 100 was paid before, 500 and 800 are paid on quitting, and 800 is taken back: 600. The saved
    // value is read, as that is what outlasts the restart.
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY), 600);
}

} // namespace
