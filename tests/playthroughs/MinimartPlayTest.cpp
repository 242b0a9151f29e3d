/*
 * Follows a new player through two main streams to the minimart popup, then through shopping,
 * paying and the stream after it. The bot does most of the playing, while the test steers by hand
 * through the popups and takes its readings just before the shop. Later values are compared with
 * those readings, so what the two main streams earned and counted doesn't matter.
 */
#include "core/data/DataBaseManager.h"
#include "pilot/bot/Bot.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

namespace {

struct Phone {
    const char* name;
    int width, height;
};

void PrintTo(const Phone& phone, std::ostream* out)
{
    *out << phone.name;
}

// A player's first visit to the minimart, which opens after two main streams: shop, pay, eat and post.
class MinimartPlayTest : public GameTest, public testing::WithParamInterface<Phone> {
protected:
    MinimartPlayTest() { Restart({.width = GetParam().width, .height = GetParam().height}); }
};

TEST_P(MinimartPlayTest, TwoWinsLeadToTheShopWhosePlayCountsAPostButNotTheDay)
{
    Bot bot(*this);
    bot.Play(PlayMode::Main);
    // The second stream is started but not played home in one go, because the minimart popup has
    // to be caught on the way.
    bot.StartPlay(PlayMode::Main);
    bot.PlayOn("CollectionScreen");
    bot.PlayOn("MinimartPopup");
    // The rating popup may come over it.
    StepSeconds(1.5f);
    // This popup is optional, so it is looked for once and not waited for.
    if (HasTarget("btnNo")) {
        Tap("btnNo");
        StepSeconds(0.6f);
    }
    Until("btnGo");
    StepSeconds(0.5f);
    Tap("btnGo");

    const int day = Db().progress.DayOfPlayer.Get();
    const int mainPlays = Db().progress.CurrentPlayMainGpTimes.Get();
    const int posts = Prefs::GetInt(CONFIG::KEY_NUMBER_POSTS);
    const int before = Db().wallet.GetMoney();
    bot.PlayOn([] { return Ui().minimartPurScr && Ui().minimartPurScr->IsActive(); });
    // The bill is read anew at each check until the wallet drops, as its total can still change
    // while the bot shops. If the screen is gone by then, the last total read is kept.
    const int bill = [&] {
        int total = 0;
        bot.PlayOn([&] {
            total = Ui().minimartPurScr ? Ui().minimartPurScr->BillTotal() : total;
            return Db().wallet.GetMoney() < before;
        });
        return total;
    }();
    EXPECT_EQ(Db().wallet.GetMoney(), before - bill) << "exactly the bill";

    bot.PlayOn("LiveStreamEndedScreen");
    bot.GoHome();
    // A wallet of 2000 and a bill of 300 would have to end above 2200.
    EXPECT_GT(Db().wallet.GetMoney(), before - bill + 500) << "the result and every donation are paid";
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_POSTS), posts + 1);
    EXPECT_EQ(Db().progress.DayOfPlayer.Get(), day);
    EXPECT_EQ(Db().progress.CurrentPlayMainGpTimes.Get(), mainPlays);
}

INSTANTIATE_TEST_SUITE_P(Phones, MinimartPlayTest,
                         testing::Values(Phone{"Plain", 540, 960}, Phone{"Tall", 540, 1200}, Phone{"Wide", 720, 960}),
                         [](const auto& each) { return each.param.name; });

} // namespace
