/*
 * Plays the dining mode twice with the bot on each of three screen shapes and checks what the
 * trays cost. PlayOnce measures the price as the drop in the wallet, adds up the menu prices of
 * the dishes in the cart in _trayPrice, and returns the drop. The test compares the two, and
 * checks that each round adds a post while the day and the main play count stand still.
 */
#include "core/data/DataBaseManager.h"
#include "pilot/bot/Bot.h"
#include "stream/eating/EatingTable.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

namespace {

constexpr int MONEY_FOR_A_RESULT = 500;

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& shape, std::ostream* out)
{
    *out << shape.name;
}

// Two visits to the restaurant by the bot, from home to home: the first tray free, the second paid for.
class DiningPlayTest : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    DiningPlayTest()
    {
        Restart({.width = GetParam().width, .height = GetParam().height});
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 2);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
    }

    // Plays to the stream and gives what the tray cost, then on to the result and home.
    int PlayOnce()
    {
        Bot bot(*this);
        bot.GoHome();
        const int before = Db().wallet.GetMoney();
        bot.StartPlay(PlayMode::Dining);
        bot.PlayOn("MukbangScreen");
        // Read as soon as the stream is up, before the viewers' money for the food can hide part
        // of the price.
        const int paid = before - Db().wallet.GetMoney();
        EXPECT_EQ(Eating().DinningFoodIdInCart().size(), 3);
        // Starts again from zero, or the second round's sum would include the first tray.
        _trayPrice = 0;
        for (const int id : Eating().DinningFoodIdInCart())
            _trayPrice += Db().dinningFoodData->GetInfosById(id)->priceMoney;

        bot.PlayOn("WinScreen");
        bot.GoHome();
        EXPECT_GT(Db().wallet.GetMoney(), before - paid + MONEY_FOR_A_RESULT) << "the viewers gave for each food";
        return paid;
    }

    int _trayPrice = 0;
};

TEST_P(DiningPlayTest, TheFirstTrayIsFreeTheNextCostsItsSumAndNeitherCountsADay)
{
    EXPECT_EQ(PlayOnce(), 0);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_POSTS), 1);

    Db().wallet.AddMoney(5000);
    // EXPECT_EQ binds _trayPrice by reference, so the comparison sees the sum that this very round
    // wrote, whichever argument is evaluated first.
    EXPECT_EQ(PlayOnce(), _trayPrice);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_POSTS), 2);
    EXPECT_EQ(Db().progress.DayOfPlayer.Get(), 1);
    EXPECT_EQ(Db().progress.CurrentPlayMainGpTimes.Get(), 2);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DiningPlayTest,
                         testing::Values(Shape{"Plain", 540, 960}, Shape{"Tall", 540, 1200}, Shape{"Wide", 720, 960}),
                         [](const auto& each) { return each.param.name; });

} // namespace
