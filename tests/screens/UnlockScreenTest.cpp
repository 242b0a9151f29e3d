/*
 * Checks the screen that greets the player on a new day: when it appears, what it lists, what it
 * plays and how its parts move. The fixture restarts the game with a chosen day in Prefs and then
 * plays to home, where the greeting may follow. The tests show two kinds of greeting, a dish that
 * flies to the live button on days 2 to 4 and, from day 6, a list of cells. The timing test
 * samples the screen frame by frame, because the pace of the cells can't be read from the end
 * state.
 */
#include "screens/unlock/UnlockScreen.h"

#include "core/data/DataBaseManager.h"
#include "core/foundation/Config.h"
#include "engine/render/DrawContext.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "screens/home/HomeScreen.h"
#include "screens/unlock/UnlockedItem.h"
#include "support/GameTest.h"

#include <glm/geometric.hpp>

#include <set>

using namespace CoreUI;
using testing::Contains;

namespace {

class UnlockScreenTest : public GameTest {
protected:
    // The day is written after the restart and before play goes on, so the new run meets it on its
    // way home.
    void StartDay(int day)
    {
        Restart();
        Prefs::SetInt(CONFIG::KEY_DAY_OF_PLAYER, day);
    }

    // Returns false when the wait runs out, so a day without a greeting is an ordinary result and
    // not a failure.
    bool IsGreeted()
    {
        PlayOn("HomeScreen");
        return StepUntil([this] { return IsActive("UnlockScreen"); }, 4);
    }
};

TEST_F(UnlockScreenTest, GreetsEachOfDaysTwoToTenOnce)
{
    // Days 1, 11 and 12 are the cases outside the range, one below it and two above.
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
        // A plain Restart keeps the stored day; StartDay would write it again and blur what is
        // tested, that the same day greets once.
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
        // A second after the tap the dish is still opaque, while home does not yet take taps on
        // its live button.
        EXPECT_EQ(DrawContext::Of(*food).alpha, 1);
        EXPECT_FALSE(HasTarget("btnLive"));

        Until("btnLive");
        const Vec2 live = FindActive<HomeScreen>()->GetNode().Find("btnLive")->WorldPosition();
        EXPECT_LT(glm::distance(food->WorldPosition(), live), 0.1f);
    }
}

TEST_F(UnlockScreenTest, OnlyTheListOfOptionsComesWithAChime)
{
    for (const int day : {2, 3, 6}) {
        SCOPED_TRACE(day);
        StartDay(day);
        ASSERT_TRUE(IsGreeted());
        std::set<std::string> heard;
        // Sounds are gathered on each frame, since a short chime could begin and end before the
        // button is ready.
        while (!HasTarget("btnContinue")) {
            Step();
            for (const std::string& sound : Sounds())
                heard.insert(sound);
        }
        EXPECT_FALSE(heard.contains("Sounds/Unlock"));
        EXPECT_EQ(heard.contains("Sounds/Result"), day >= 6);
    }
}

TEST_F(UnlockScreenTest, ListsAllThatTheDayUnlocks)
{
    StartDay(6);
    PlayOn("btnContinue");
    std::vector<Asset<Sprite>> shown;
    for (const Ref<UnlockedItem>& cell : FindActive<UnlockScreen>()->GetNode().GetAllInChildren<UnlockedItem>())
        shown.push_back(cell->GetNode().Find("itemImg")->Get<Image>()->GetSprite());
    // Comparing the vectors checks order and number as well as the pictures themselves.
    EXPECT_EQ(shown, Db().progress.unlockItemByDayData.GetListUnlockedItemSprites(6));
}

TEST_F(UnlockScreenTest, CellsPopInOneByOneAndContinueWaitsForTheLastAtTheBottom)
{
    StartDay(6);
    ASSERT_TRUE(IsGreeted());
    const Node& screen = FindActive<UnlockScreen>()->GetNode();
    const ScrollView& list = *screen.Find("itemsScrollRect")->Get<ScrollView>();
    const std::size_t count = Db().progress.unlockItemByDayData.GetListUnlockedItemSprites(6).size();

    std::vector<float> pops;
    float continueAt = -1, startsAt = -1;
    // Time is counted here at 60 frames a second. If the button has not come within 10 seconds,
    // continueAt stays -1 and the checks below fail.
    for (float now = 0; continueAt < 0 && now < 10; now += 1 / 60.f) {
        Step();
        std::size_t shown = 0;
        for (const Ref<UnlockedItem>& cell : screen.GetAllInChildren<UnlockedItem>())
            shown += cell->GetNode().Scale().x > 0;
        // The scroll position has to be caught on the frame of the first cell, before pops is
        // filled, because the list has moved on by the end.
        if (pops.empty() && shown > 0)
            startsAt = list.NormalizedPosition().y;
        // Adds one time per newly visible cell. If shown went from 2 to 4 in one frame, both would
        // get the same time, and their gap of 0 would miss the interval by more than the
        // tolerance.
        while (pops.size() < shown)
            pops.push_back(now);
        if (HasTarget("btnContinue"))
            continueAt = now;
    }
    ASSERT_EQ(pops.size(), count);
    ASSERT_GT(count, 2u);
    // The pace is measured from the first two cells and then required of the rest, within two
    // frames.
    const float interval = pops[1] - pops[0];
    EXPECT_GT(interval, 0.05f);
    for (std::size_t i = 2; i < count; ++i)
        EXPECT_NEAR(pops[i] - pops[i - 1], interval, 1 / 30.f) << "cell " << i;
    // The last cell's interval, then the button's own entrance.
    EXPECT_NEAR(continueAt - pops.back(), interval + 0.25f + 0.2625f + 0.15f, 1 / 20.f);
    EXPECT_GT(startsAt, 0.99f) << "the list starts at its top";
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 0.001f) << "and ends at its bottom";
}

} // namespace
