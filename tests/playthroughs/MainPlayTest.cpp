/*
 * Plays main streams from home to home on several phone shapes, once with the reward gifts
 * switched on, and follows what they earn and leave behind. PlayOnce keeps its own account of the
 * money next to the real wallet, compares the two back at home, and returns the dishes eaten. The
 * tests then look at progress, followers, posts, saved pictures and the event log. State carries
 * over from one PlayOnce to the next within a test, so the expected dishes and days depend on how
 * many plays came before.
 */
#include "core/data/DataBaseManager.h"
#include "pilot/bot/Bot.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>

using testing::ElementsAre;
using Dish = DataCore::GameplayName;

namespace {

constexpr int MONEY_FOR_A_FOOD = 100;
constexpr int MONEY_FOR_A_RESULT = 500;

struct Phone {
    const char* name;
    int width, height;
    bool rewardGifts;
};

void PrintTo(const Phone& phone, std::ostream* out)
{
    *out << phone.name;
}

// A new player's first two streams, played from start to end with the finger.
class MainPlayTest : public GameTest, public testing::WithParamInterface<Phone> {
protected:
    MainPlayTest()
    {
        const Phone& phone = GetParam();
        const std::string config = DataFolder() + "/remote.json";
        // The stream is a temporary, so the file is closed and complete at the end of this line,
        // before Restart is given its URL.
        std::ofstream(config) << nlohmann::json{{CONFIG::SHOW_REWARD_GIFT_IN_GAME, phone.rewardGifts}};
        Restart({.width = phone.width, .height = phone.height, .remoteConfigUrl = "file://" + config});
    }

    // Home to home. It checks the money, and tells what was eaten.
    std::vector<Dish> PlayOnce()
    {
        Bot bot(*this);
        bot.StartPlay(PlayMode::Main);
        EXPECT_EQ(Ui().CheckWillShowRewardGiftInGame(), GetParam().rewardGifts);
        // The expected balance grows along the way: the result's 500 now, the donated sum if that
        // mission is done, then 100 for each food. Three foods and no donation make 500 + 300 =
        // 800 above the start.
        int money = Db().wallet.GetMoney() + MONEY_FOR_A_RESULT;

        bot.PlayOn("btnLiveStream");
        if (Db().requests.CheckIsDoneDonatedMission())
            money += Db().requests.DonatedMoney.Get();

        // Stops while the eaten food is still on the table, because the loop below reads the kinds
        // from there. An empty table doesn't end the wait.
        bot.PlayOn([] { return !Eating().FoodOnTable().empty() && Eating().HasEatenAll(); });
        std::vector<Dish> eaten;
        for (const Ref<Node>& food : Eating().FoodOnTable()) {
            eaten.push_back(food->GetInChildren<GamePlay::GamePlayFood>()->Kind());
            money += MONEY_FOR_A_FOOD;
        }

        bot.PlayOn("CollectionScreen");
        bot.GoHome();
        EXPECT_EQ(Db().wallet.GetMoney(), money);
        EXPECT_THAT(Texts(), testing::Contains(std::to_string(money)));
        return eaten;
    }

    Vec2 PictureSize(const std::string& file) const
    {
        // A photo that is missing or can't be read gives the size of a default Picture, so the
        // comparison fails without reading an empty optional.
        return Picture::Load(DataFolder() + file).value_or(Picture()).Size();
    }

    // Keeps the order of the log and skips events without "_level_" in their name. Each line has
    // to be a JSON object with a string as its name.
    std::vector<std::string> LevelEvents() const
    {
        std::vector<std::string> names;
        std::ifstream events(DataFolder() + "/events.jsonl");
        for (std::string line; std::getline(events, line);)
            if (const std::string name = nlohmann::json::parse(line)["name"]; name.find("_level_") != name.npos)
                names.push_back(name);
        return names;
    }
};

TEST_P(MainPlayTest, TheFirstTwoDaysGoFromLiveToThePostAndHome)
{
    EXPECT_THAT(PlayOnce(), ElementsAre(Dish::BobaTea, Dish::BobaTea, Dish::BobaTea));
    EXPECT_EQ(Db().progress.DayOfPlayer.Get(), 2);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_FOLLOWERS), 8);
    EXPECT_EQ(PictureSize("/Screenshots/ss_1.jpg"), Vec2(1024));
    EXPECT_EQ(PictureSize("/Thumbnails/screenshot_1.jpg"), Vec2(341));
    // Checked before the second play, whose events would lengthen the list.
    EXPECT_THAT(LevelEvents(), ElementsAre("start_level_001", "win_level_001", "completed_level_1"));

    EXPECT_THAT(PlayOnce(), ElementsAre(Dish::Tanghulu, Dish::BobaTea));
    EXPECT_EQ(Db().progress.DayOfPlayer.Get(), 3);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_FOLLOWERS), 14);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_POSTS), 2);
    EXPECT_EQ(PictureSize("/Screenshots/ss_2.jpg"), Vec2(1024));
}

// Quotas of 1, 1, 2, 2 and 1 plays bring every dish in turn, and each new day's greeting once.
TEST_P(MainPlayTest, SevenPlaysCookEveryDishAndReachDaySix)
{
    std::set<Dish> cooked;
    for (int play = 0; play < 7; ++play)
        std::ranges::copy(PlayOnce(), std::inserter(cooked, cooked.end()));
    // The set drops repeats, so 7 means seven different dishes, however many foods the plays put
    // on the table.
    EXPECT_EQ(cooked.size(), 7u);
    // The quotas add up to 1 + 1 + 2 + 2 + 1 = 7 plays, which completes five days and leaves the
    // player on the sixth.
    EXPECT_EQ(Db().progress.DayOfPlayer.Get(), 6);
    for (int day = 2; day <= 6; ++day)
        EXPECT_EQ(Prefs::GetInt(std::string(CONFIG::KEY_SHOW_UNLOCK_SCREEN_IN_DAY_) + std::to_string(day)), 1)
            << "day " << day;
}

INSTANTIATE_TEST_SUITE_P(Phones, MainPlayTest,
                         testing::Values(Phone{"Plain", 540, 960, false}, Phone{"Tall", 540, 1200, false},
                                         Phone{"Wide", 720, 960, false}, Phone{"RewardGifts", 540, 960, true}),
                         [](const auto& each) { return each.param.name; });

} // namespace
