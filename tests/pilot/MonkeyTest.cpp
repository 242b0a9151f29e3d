/*
 * Lets the monkey play at random from several starting points, then checks that no exception came
 * out, that the money isn't negative and that the way home still works. Each start sets the
 * screen, the save, the remote switch for gifts and a fixed seed.
 */
#include "pilot/Monkey.h"

#include "core/data/DataBaseManager.h"
#include "support/GameTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

struct Start {
    const char* name;
    int width, height;
    bool richSave, rewardGifts;
    std::uint64_t seed;
};

// GoogleTest finds this overload by the argument's type and prints the name instead of raw bytes.
void PrintTo(const Start& start, std::ostream* out)
{
    *out << start.name;
}

// A short run of random mischief, from which the game has to come out whole.
class MonkeyTest : public GameTest, public testing::WithParamInterface<Start> {
protected:
    MonkeyTest()
    {
        const Start& start = GetParam();
        const std::string config = DataFolder() + "/remote.json";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Restart passes its address to the game.
        std::ofstream(config) << nlohmann::json{{CONFIG::SHOW_REWARD_GIFT_IN_GAME, start.rewardGifts}};
        Restart(
            {.width = start.width, .height = start.height, .remoteConfigUrl = "file://" + config, .seed = start.seed});
        // Written after the restart, so that the values go into the game the monkey will play.
        if (start.richSave) {
            // Every mode open, every shop affordable, and a long collection.
            Prefs::SetInt(CONFIG::KEY_MONEY, 250'000);
            Prefs::SetInt(CONFIG::KEY_DAY_OF_PLAYER, 12);
            Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 30);
            Prefs::SetInt(CONFIG::KEY_NUMBER_POSTS, 40);
            Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
            Prefs::SetInt(CONFIG::KEY_SHOW_TUT_MINIMART, 1);
        }
    }
};

TEST_P(MonkeyTest, LeavesAGameThatGetsHomeWithItsMoney)
{
    constexpr float GAME_SECONDS = 300;
    EXPECT_NO_THROW(Monkey(*this).Run(GAME_SECONDS));
    EXPECT_GE(Db().wallet.GetMoney(), 0);
    EXPECT_NO_THROW(GoHome());
    EXPECT_TRUE(HasTarget("btnLive"));
}

INSTANTIATE_TEST_SUITE_P(Starts, MonkeyTest,
                         testing::Values(Start{"FreshPlain", 540, 960, false, false, 11},
                                         Start{"FreshTallWithGifts", 540, 1200, false, true, 12},
                                         Start{"RichWideWithGifts", 720, 960, true, true, 13},
                                         Start{"RichPlain", 540, 960, true, false, 14}),
                         [](const auto& each) { return each.param.name; });

} // namespace
