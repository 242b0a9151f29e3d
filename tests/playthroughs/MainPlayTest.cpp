#include "core/data/DataBaseManager.h"
#include "pilot/bot/Bot.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/GamePlayFood.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <nlohmann/json.hpp>

#include <fstream>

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
        std::ofstream(config) << nlohmann::json{{CONFIG::SHOW_REWARD_GIFT_IN_GAME, phone.rewardGifts}};
        Restart({.width = phone.width, .height = phone.height, .remoteConfigUrl = "file://" + config});
    }

    // Home to home. It checks the money, and tells what was eaten.
    std::vector<Dish> PlayOnce()
    {
        Bot bot(*this);
        bot.StartPlay(PlayMode::Main);
        EXPECT_EQ(Ui().CheckWillShowRewardGiftInGame(), GetParam().rewardGifts);
        int money = Db().wallet.GetMoney() + MONEY_FOR_A_RESULT;

        bot.PlayOn("btnLiveStream");
        if (Db().requests.CheckIsDoneDonatedMission())
            money += Db().requests.DonatedMoney.Get();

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
        return Picture::Load(DataFolder() + file).value_or(Picture()).Size();
    }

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
    EXPECT_THAT(LevelEvents(), ElementsAre("start_level_001", "win_level_001", "completed_level_1"));

    EXPECT_THAT(PlayOnce(), ElementsAre(Dish::Tanghulu, Dish::BobaTea));
    EXPECT_EQ(Db().progress.DayOfPlayer.Get(), 3);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_FOLLOWERS), 14);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_NUMBER_POSTS), 2);
    EXPECT_EQ(PictureSize("/Screenshots/ss_2.jpg"), Vec2(1024));
}

INSTANTIATE_TEST_SUITE_P(Phones, MainPlayTest,
                         testing::Values(Phone{"Plain", 540, 960, false}, Phone{"Tall", 540, 1200, false},
                                         Phone{"Wide", 720, 960, false}, Phone{"RewardGifts", 540, 960, true}),
                         [](const auto& each) { return each.param.name; });

} // namespace
