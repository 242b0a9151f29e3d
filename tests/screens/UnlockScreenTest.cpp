#include "screens/unlock/UnlockScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/foundation/Config.h"
#include "engine/render/DrawContext.h"
#include "engine/widgets/Image.h"
#include "screens/home/HomeScreen.h"
#include "screens/unlock/UnlockedItem.h"
#include "support/GameTest.h"

#include <glm/geometric.hpp>

using namespace CoreUI;
using testing::Contains;

namespace {

class UnlockScreenTest : public GameTest {
protected:
    void StartDay(int day)
    {
        Restart();
        Prefs::SetInt(CONFIG::KEY_DAY_OF_PLAYER, day);
    }

    bool IsGreeted()
    {
        PlayOn("HomeScreen");
        return StepUntil([this] { return IsActive("UnlockScreen"); }, 4);
    }
};

TEST_F(UnlockScreenTest, GreetsEachOfDaysTwoToTenOnce)
{
    for (int day = 1; day <= 12; ++day) {
        SCOPED_TRACE(day);
        StartDay(day);
        const bool isDue = day >= 2 && day <= 10;
        ASSERT_EQ(IsGreeted(), isDue);
        if (!isDue)
            continue;
        Until("btnContinue");
        EXPECT_THAT(Texts(), Contains("Level " + std::to_string(day)));
        EXPECT_EQ(IsActive("UnlockedItem"), day >= 6);
        GoHome();
        Restart();
        EXPECT_FALSE(IsGreeted());
    }
}

TEST_F(UnlockScreenTest, DishesOutstayTheFadeAndLandOnLive)
{
    for (const auto& [day, picture] : {std::pair{2, "centerFoodImg"}, {3, "leftFoodImg"}, {4, "rightFoodImg"}}) {
        SCOPED_TRACE(day);
        StartDay(day);
        PlayOn("btnContinue");
        const Ref<Node> food = FindActive<UnlockScreen>()->GetNode().Find(picture);
        Tap("btnContinue");
        StepSeconds(1);
        EXPECT_EQ(DrawContext::Of(*food).alpha, 1);
        EXPECT_FALSE(HasTarget("btnLive"));

        Until("btnLive");
        const Vec2 live = FindActive<HomeScreen>()->GetNode().Find("btnLive")->WorldPosition();
        EXPECT_LT(glm::distance(food->WorldPosition(), live), 0.1f);
    }
}

TEST_F(UnlockScreenTest, ListsAllThatTheDayUnlocks)
{
    StartDay(6);
    PlayOn("btnContinue");
    std::vector<Asset<Sprite>> shown;
    for (const Ref<UnlockedItem>& cell : FindActive<UnlockScreen>()->GetNode().GetAllInChildren<UnlockedItem>())
        shown.push_back(cell->GetNode().Find("itemImg")->Get<Image>()->GetSprite());
    EXPECT_EQ(shown, Db().progress.unlockItemByDayData.GetListUnlockedItemSprites(6));
}

} // namespace
