/*
 * Exercises the restaurant screen: its tutorials, the free first tray, paying, dragging dishes,
 * the moving columns and the debug panel's parser. The fixture gives a player for whom dining is
 * open and its popup already seen, and most tests go through Open and FillTray to reach a full
 * tray. Preferences that a test needs are set before Open, since they decide which guides appear
 * and whether the tray is free. A purchase is recognised by the mukbang screen becoming active,
 * and the wallet is compared after that.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "pilot/bot/Bot.h"
#include "screens/dining/DinningScreen.h"
#include "screens/dining/FoodMoving.h"
#include "screens/dining/FoodOnShelf.h"
#include "screens/dining/InputDinningFoodToService.h"
#include "screens/dining/LoopListFoodMoving.h"
#include "screens/home/HomeScreen.h"
#include "stream/eating/EatingTable.h"
#include "stream/overlay/MukbangScreen.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <fmt/format.h>

using namespace CoreUI;
using testing::ElementsAreArray;

namespace {

constexpr int TRAY = 3;

class DiningScreenTest : public GameTest {
protected:
    DiningScreenTest()
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 2);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
    }

    DinningScreen& Open()
    {
        GoHome();
        Tap("btnDining");
        // The pointer is checked first because the screen may not exist yet while home is still
        // up.
        Until([] { return Ui().dinningScr && Ui().dinningScr->IsActive(); });
        StepSeconds(1);
        return *Ui().dinningScr;
    }

    // Taps dishes, first of the column that the name starts with, until the tray holds so many.
    void FillTray(DinningScreen& screen, int count = TRAY)
    {
        while (std::ssize(screen.FoodsInTray()) < count) {
            Tap("btnChoose");
            StepSeconds(0.4f);
        }
    }

    // Keeps the order of the tray, so that it can be compared with the order in the cart.
    static std::vector<int> TrayIds(const DinningScreen& screen)
    {
        std::vector<int> ids;
        for (const Ref<FoodOnShelf>& food : screen.FoodsInTray())
            ids.push_back(food->FoodInfos()->id);
        return ids;
    }

    static bool IsStreaming() { return Ui().mukbangScr && Ui().mukbangScr->IsActive(); }
};

TEST_F(DiningScreenTest, ThePopupAfterTheFirstWinLeadsIn)
{
    // Undoes the fixture's mark, as this test needs the popup that it would suppress.
    Prefs::Remove(CONFIG::KEY_SHOW_TUT_DINING);
    PlayOn("DiningPopup");
    StepSeconds(1);
    Tap("btnGo");
    Until([] { return Ui().dinningScr && Ui().dinningScr->IsActive(); });
    StepSeconds(1.5f);
    // Entering must also clear away the popup, home and the usual streamer, not just show the new
    // screen.
    EXPECT_FALSE(Ui().diningPop);
    EXPECT_FALSE(Ui().homeScr);
    EXPECT_FALSE(Ui().characterAnim->IsActive()) << "the streamer of the screen stands in";
    EXPECT_THAT(Sounds(), testing::Contains("Sounds/BGM_Dinning"));
}

TEST_F(DiningScreenTest, TheFirstTrayIsFreeAndEachTutorialShowsOnce)
{
    DinningScreen& screen = Open();
    EXPECT_TRUE(IsActive("SwipeFoodGuide"));
    EXPECT_THAT(Texts(), testing::Contains("Free"));
    FillTray(screen, 1);
    EXPECT_FALSE(IsActive("SwipeFoodGuide"));
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_FIRST_TIME_CLICK_FOOD_IN_DINNING), 1);
    EXPECT_THAT(Texts(), testing::Contains("1/3"));

    FillTray(screen);
    EXPECT_TRUE(IsActive("TapGuide"));
    // Takes the tray from three dishes back to two, so the buy guide has to vanish. The drag guide
    // must not return, because its preference was set with the first dish.
    Tap("btnUndo");
    StepSeconds(0.3f);
    EXPECT_FALSE(IsActive("TapGuide")) << "a tray that is not full cannot be bought";
    EXPECT_FALSE(IsActive("SwipeFoodGuide")) << "the drag tutorial was done with";
    FillTray(screen);
    // Taken before the purchase, while the tray's dishes can still be read from this screen.
    const std::vector<int> ids = TrayIds(screen);
    const int money = Db().wallet.GetMoney();
    Tap("btnBuy");
    Until(IsStreaming);
    EXPECT_EQ(Db().wallet.GetMoney(), money);
    EXPECT_EQ(Eating().DinningFoodIdInCart(), ids);
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_FIRST_TIME_BUY_FOOD_IN_DINNING), 1);
}

// The buy guide and the free price end at different moments: the guide is used up once it has been
// seen, the price once a tray has been bought. Leaving in between keeps the second without the
// first.
TEST_F(DiningScreenTest, LeavingOnTheBuyTutorialKeepsTheFirstTrayFree)
{
    FillTray(Open());
    Tap("btnBack");
    UntilActive<HomeScreen>();
    // Still 0, as it was the purchase and not the guide that set it in the test above.
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_FIRST_TIME_BUY_FOOD_IN_DINNING), 0);

    DinningScreen& again = Open();
    FillTray(again);
    EXPECT_FALSE(IsActive("TapGuide"));
    const int money = Db().wallet.GetMoney();
    Tap("btnBuy");
    Until(IsStreaming);
    EXPECT_EQ(Db().wallet.GetMoney(), money);
}

// The stage is shared between screens, so the restaurant changes the wall and hides the table and
// its food, and going back must undo all of it from the ids in the wardrobe.
TEST_F(DiningScreenTest, TheRestaurantsWallShowsThroughItAndHomeGetsItsOwnBack)
{
    Open();
    EXPECT_EQ(Ui().stage.bg->GetSprite()->Path(), "Background/Wall/Dining");
    EXPECT_FALSE(Ui().stage.table->IsNodeActive());
    EXPECT_FALSE(Ui().stage.foodOnTable->IsNodeActive());

    Tap("btnBack");
    UntilActive<HomeScreen>();
    EXPECT_EQ(Ui().stage.bg->GetSprite()->Path(),
              fmt::format("Background/Wall/{}", Db().wardrobe.CurrentWallpaperId()));
    EXPECT_EQ(Ui().stage.table->GetSprite()->Path(),
              fmt::format("Background/Table/{}", Db().wardrobe.CurrentTableId()));
    EXPECT_TRUE(Ui().stage.table->IsNodeActive());
    EXPECT_TRUE(Ui().stage.foodOnTable->IsNodeActive());
}

TEST_F(DiningScreenTest, ALaterTrayCostsItsSumOnceAndTooLittleMoneyChangesNothing)
{
    // Marks both tutorials as done, which makes this a later tray with a price.
    Prefs::SetInt(CONFIG::KEY_FIRST_TIME_CLICK_FOOD_IN_DINNING, 1);
    Prefs::SetInt(CONFIG::KEY_FIRST_TIME_BUY_FOOD_IN_DINNING, 1);
    DinningScreen& screen = Open();
    EXPECT_THAT(Texts(), testing::Not(testing::Contains("Free")));
    FillTray(screen);
    const int sum = screen.TotalMoneyToBuyFood();
    EXPECT_THAT(Texts(), testing::Contains(std::to_string(sum)));

    // One coin short is the closest a purchase can come to being affordable and still be refused.
    Db().wallet.SetMoney(sum - 1);
    Tap("btnBuy");
    // A fixed wait, because the test looks for something that must not happen and there is no
    // event to wait for.
    StepSeconds(2);
    EXPECT_FALSE(IsStreaming());
    EXPECT_EQ(screen.FoodsInTray().size(), TRAY);
    EXPECT_EQ(Db().wallet.GetMoney(), sum - 1);

    // However fast the finger, one tray is paid for once.
    Db().wallet.SetMoney(2 * sum);
    // Both calls come within one frame, with no step between them. The wallet holds 2 x sum,
    // enough for two purchases, so ending with exactly sum proves that the second call charged
    // nothing.
    screen.OnClickBtnBuy();
    screen.OnClickBtnBuy();
    Until(IsStreaming);
    EXPECT_EQ(Db().wallet.GetMoney(), sum);
}

TEST_F(DiningScreenTest, ADishDroppedOnTheTrayStaysThereAndOneDroppedElsewhereGoesBack)
{
    DinningScreen& screen = Open();
    // Kept in a local because the iterator found below points into it and is used until the first
    // drop.
    const std::vector<TouchTarget> dishes = Targets();
    const auto dish = std::ranges::find(dishes, "btnChoose", &TouchTarget::name);
    ASSERT_NE(dish, dishes.end());
    const Ref<FoodOnShelf> food = dish->node->GetInParents<FoodOnShelf>();
    const Vec2 tray = Ui().dinningScr->GetNode().Find("tray/dropTarget")->WorldPosition();

    // The tray takes a dish let go almost anywhere: only the awning's corner is out of its reach.
    Down(dish->screenPosition);
    // Moves the dish a little and lets go where the tray doesn't reach, so it must return.
    Slide({10, 10}, 0.5f);
    StepSeconds(0.5f);
    Up();
    StepSeconds(0.5f);
    EXPECT_TRUE(screen.FoodsInTray().empty());
    EXPECT_FALSE(food->IsInTray());
    // The picture is moved to another parent while it is dragged or on the tray. Being its own
    // dish's child again shows that it really went back.
    EXPECT_EQ(food->DishImg()->GetNode().Parent().Get(), &food->GetNode());

    // Lifted where it lies: the finger's point and the dish's keep their distance.
    const Vec2 from = Bot::Pixel(food->DishImg()->GetNode().WorldPosition());
    Drag(from, Bot::Pixel(tray), 0.6f);
    StepSeconds(0.5f);
    EXPECT_TRUE(food->IsInTray());
    EXPECT_THAT(screen.FoodsInTray(), testing::ElementsAre(food));

    const float radius = 10;
    // Tests both sides of the limit: with a radius of 10, a point 9.99 to the right is inside and
    // one 10.01 below is outside.
    EXPECT_TRUE(screen.CheckFoodFreeIsInTray(tray + Vec2(radius * 0.999f, 0)));
    EXPECT_FALSE(screen.CheckFoodFreeIsInTray(tray + Vec2(0, -radius * 1.001f)));

    // A tap on the tray sends the dish back just as the missed drop did.
    Tap("tray");
    StepSeconds(0.5f);
    EXPECT_TRUE(screen.FoodsInTray().empty());
    EXPECT_EQ(food->DishImg()->GetNode().Parent().Get(), &food->GetNode());
}

TEST_F(DiningScreenTest, ColumnsStartStackedAroundTheMiddleAndWrapAtTheirEnds)
{
    const DinningScreen& screen = Open();
    const auto cells = [&](const char* column) {
        return screen.GetNode().Find(column)->Get<LoopListFoodMoving>()->Cells();
    };
    const std::vector<Ref<FoodMoving>> down = cells("cheapColumn");
    const std::vector<Ref<FoodMoving>> up = cells("expensiveColumn");
    // The columns hold 8 + 9 = 17 cells, with dish 1 at the front of one and dish 17 at the back
    // of the other.
    ASSERT_EQ(down.size(), 8);
    ASSERT_EQ(up.size(), 9);
    EXPECT_EQ(down.front()->FoodId(), 1);
    EXPECT_EQ(up.back()->FoodId(), 17);

    // Both values come from the first column but serve for both, so the checks below rely on the
    // columns sharing one cell height and one speed.
    const float height = down[0]->GetBox().Size().y;
    const float speed = down[0]->speed;
    // Downwards, a cell past the bottom comes back (h - speed) x N higher; upwards, h x N lower and still for a frame.
    Box& last = down[0]->GetBox();
    // The cell is put right on the limit, so a single frame makes it wrap. With 8 cells it rises
    // by 8 heights less 8 times the speed.
    last.SetAnchoredPosition({0, -down[0]->HighestPosY()});
    Step();
    EXPECT_FLOAT_EQ(last.AnchoredPosition().y, -down[0]->HighestPosY() + (height - speed) * 8);
    Box& first = up[0]->GetBox();
    // The mirror case with 9 cells: the jump is exactly 9 heights, and the first movement shows
    // one frame later.
    first.SetAnchoredPosition({0, up[0]->HighestPosY()});
    Step();
    EXPECT_FLOAT_EQ(first.AnchoredPosition().y, up[0]->HighestPosY() - height * 9);
    Step();
    EXPECT_FLOAT_EQ(first.AnchoredPosition().y, up[0]->HighestPosY() - height * 9 + speed);
}

TEST_F(DiningScreenTest, TheDebugPanelTakesOnlyATrayOfKnownIds)
{
    GoHome();
    // An empty list stands for a refused text. Repeated ids are fine, as in 1/1/2, but there must
    // be exactly three known ones: 99 is unknown, and empty parts, spaces, signs, hexadecimal and
    // a trailing slash are all refused.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"9/12/17", {9, 12, 17}}, {"1/1/2", {1, 1, 2}}, {"9/12", {}},
        {"9/12/17/1", {}},        {"a/b/c", {}},        {"9//17", {}},
        {"99/1/2", {}},           {" 9/1/2", {}},       {"", {}},
        {"9/1/2/", {}},           {"0x9/1/2", {}},      {"-1/1/2", {}},
    };
    for (const auto& [text, ids] : cases) {
        SCOPED_TRACE(text);
        const std::optional<std::vector<int>> parsed = InputDinningFoodToService::ParseIds(text, TRAY);
        // A refusal comes back as an empty optional, which is turned into an empty list to match
        // the table.
        EXPECT_EQ(parsed.value_or(std::vector<int>{}), ids);
    }
}

} // namespace
