/*
 * Repeats each check on five screen sizes, to catch parts of the minimart, dining, dress-up and
 * eating screens that would be cut off or overlap. The fixture writes its preferences first and
 * then restarts the game at the size in the test parameter, so each test starts with both
 * introductions seen and 5000 in money. Positions are compared in world units against Seen(), the
 * visible area. WorldRect may return its corners in reverse for a mirrored node, so tests sort
 * them or take absolute sizes where that matters.
 */
#include "core/foundation/Config.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "screens/dining/DinningScreen.h"
#include "screens/dressup/DressupScreen.h"
#include "screens/minimart/MinimartScreen.h"
#include "screens/minimart/MinimartShelves.h"
#include "stream/eating/MinimartFood.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "support/GameTest.h"
#include "support/WorldView.h"
#include "ui/flow/UIManager.h"

#include <fmt/format.h>

using namespace CoreUI;
using WorldView::Seen;
using WorldView::WorldRect;

namespace {

// What must show whole on the tallest, the plainest and the widest screen the game takes.
class ScreenShapesTest : public GameTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    ScreenShapesTest()
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 3);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_MINIMART, 1);
        Prefs::SetInt(CONFIG::KEY_MONEY, 5000);
        Restart({.width = GetParam().first, .height = GetParam().second});
    }
};

TEST_P(ScreenShapesTest, TheClawMachineIsNeverWiderThanTheScreen)
{
    GoHome();
    Tap("minimartBtn");
    Until([] { return Ui().minimartScr && Ui().minimartScr->IsActive(); });
    // The claw is on the last unit, which HasClaw confirms before its width is measured. The doors
    // can stay closed, as nothing on the shelves is tapped.
    const MinimartShelves& claw = *Ui().minimartScr->Shelves().back();
    ASSERT_TRUE(claw.HasClaw());
    const float width = WorldRect(*claw.GetNode().Find("bg")).Size().x;
    EXPECT_LT(width, Seen().Size().x * 0.95f) << "with a margin on each side";
}

TEST_P(ScreenShapesTest, TheEntranceBadgesStayRoundOnTheirHalvesAndSlideWithTheirDoors)
{
    GoHome();
    Tap("minimartBtn");
    Until("tapOpenBtn");
    const Node& screen = Ui().minimartScr->GetNode();
    // World x 0 is the middle of the screen, so the left badge must lie between the left edge and
    // 0, and the right badge between 0 and the right edge.
    struct Door {
        std::string_view name;
        float minX, maxX;
    };
    const Door doors[] = {{"lDoor", Seen().min.x, 0}, {"rDoor", 0, Seen().max.x}};
    // Each badge's offset from its door is taken before the doors open. If the badge travels with
    // the door, the same offset is found during the slide.
    std::vector<Vec2> offsets;
    for (const Door& door : doors) {
        Node& badge = *screen.Find(fmt::format("{}/badge", door.name));
        const Rect seen = WorldRect(badge);
        // Absolute sizes are compared because a mirrored badge can have a negative width.
        EXPECT_NEAR(std::abs(seen.Size().x), std::abs(seen.Size().y), 0.001f) << door.name;
        EXPECT_GE(std::min(seen.min.x, seen.max.x), door.minX) << door.name;
        EXPECT_LE(std::max(seen.min.x, seen.max.x), door.maxX) << door.name;
        offsets.push_back(badge.WorldPosition() - screen.Find(door.name)->WorldPosition());
    }

    Tap("tapOpenBtn");
    StepSeconds(0.15f);
    for (int i = 0; i < 2; ++i) {
        const Node& door = *screen.Find(doors[i].name);
        EXPECT_GT(std::abs(door.WorldPosition().x), Seen().max.x) << "the doors are on their way";
        const Vec2 offset = door.Find("badge")->WorldPosition() - door.WorldPosition();
        EXPECT_NEAR(offset.x, offsets[i].x, 0.001f) << doors[i].name;
        EXPECT_NEAR(offset.y, offsets[i].y, 0.001f) << doors[i].name;
    }
}

TEST_P(ScreenShapesTest, EverySnackOnTheCounterIsWhollyOnScreen)
{
    PlayUntil(PlayMode::Minimart, "MinimartMukbangGameplay");
    // Inactive foods are skipped, so the count is needed as well: without it the test would pass
    // with nothing on the counter.
    int shown = 0;
    for (const Ref<MinimartFood>& food : Ui().minimartMukbang->Foods()) {
        if (!food->IsNodeActive())
            continue;
        ++shown;
        const Rect bounds = food->Picture().WorldBounds();
        EXPECT_GE(bounds.min.y, Seen().min.y) << food->myData.name;
        EXPECT_GE(bounds.min.x, Seen().min.x) << food->myData.name;
        EXPECT_LE(bounds.max.x, Seen().max.x) << food->myData.name;
    }
    EXPECT_EQ(shown, 5);
}

TEST_P(ScreenShapesTest, TheTreatOnTheRaisedTableShowsAboveTheDressUpPanel)
{
    GoHome();
    Tap("btnDressUp");
    Until("btnBuy");
    StepSeconds(1);
    const float panelTop = WorldRect(*Ui().dressupScr->GetNode().Find("dressShopRect")).max.y;
    // The plate's soft shadow, at the bottom of its picture, may tuck under the panel's edge.
    constexpr float SHADOW = 0.35f;
    EXPECT_GE(Ui().stage.foodOnTable->WorldBounds().min.y, panelTop - SHADOW);
}

TEST_P(ScreenShapesTest, TheDiningUndoButtonStaysClearOfTheConveyorsAndOfBuy)
{
    GoHome();
    Tap("btnDining");
    Until([] { return Ui().dinningScr && Ui().dinningScr->IsActive(); });
    StepSeconds(1);
    const Node& screen = Ui().dinningScr->GetNode();
    // Sorts the corners so that the comparisons below can rely on min being the smaller one.
    const auto seen = [&screen](std::string_view name) {
        const Rect rect = WorldRect(*screen.Find(name));
        return Rect{{std::min(rect.min.x, rect.max.x), std::min(rect.min.y, rect.max.y)},
                    {std::max(rect.min.x, rect.max.x), std::max(rect.min.y, rect.max.y)}};
    };
    const Rect undo = seen("bottomBar/btnUndo");
    EXPECT_GT(undo.min.x, seen("cheapColumn").max.x);
    EXPECT_LT(undo.max.x, seen("expensiveColumn").min.x);
    for (const std::string_view part : {"bottomBar/btnBuy", "bottomBar/btnBuy/moneyInBtnBuy", "count"}) {
        const Rect other = seen(part);
        // Two rectangles are apart when a gap separates them along at least one axis: x spans 0 to
        // 2 and 3 to 5 are enough, whatever their heights. Edges that just touch do not count as
        // apart.
        const bool apart = undo.max.x < other.min.x || other.max.x < undo.min.x || undo.max.y < other.min.y ||
                           other.max.y < undo.min.y;
        EXPECT_TRUE(apart) << part;
    }
}

// The last argument names each run after its size, such as 540x960. Test names may hold only
// letters, digits and underscores and must differ, so the sizes are joined by a letter.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         testing::Values(std::pair(540, 960), std::pair(540, 1200), std::pair(720, 960),
                                         std::pair(600, 800), std::pair(450, 1050)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.first, info.param.second); });

} // namespace
