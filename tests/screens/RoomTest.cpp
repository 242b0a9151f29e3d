/*
 * Plays the decorating of the room: entering from home, unlocking the next piece of furniture,
 * choosing a variant and paying, then checks drawing order, pan limits and visibility on several
 * screen shapes. StartFrom has to come before EnterRoom, because it writes the progress and money
 * the room starts from. The popup offers the next item, its unlockBtn opens the chooser, and
 * confirmBtn there pays for the item and stores it with its variant. After that, decorateBtn
 * brings the popup back for the following one.
 */
#include "core/character/SkeletonGraphicController.h"
#include "core/data/DataBaseManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "screens/room/InsideRoom.h"
#include "screens/room/InsideRoomPopup.h"
#include "screens/room/InsideRoomScreen.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

using namespace CoreUI;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class RoomTest : public GameTest {
protected:
    // Items count from 1 and are unlocked in order. StartFrom(3, 1499) stores a count of 3 and
    // variant 1 for items 1, 2 and 3, which leaves item 4 as the next on offer.
    static void StartFrom(int bought, int money)
    {
        // Without enough plays the room button would still be locked, so the count is set to
        // exactly the number that unlocks it.
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, CONFIG::NUMBER_GAME_PLAY_UNLOCK_BTN_ROOM);
        Prefs::SetInt(CONFIG::KEY_MONEY, money);
        Prefs::SetInt(CONFIG::KEY_ITEMS_FURNITURE_ROOM, bought);
        for (int item = 1; item <= bought; ++item)
            Prefs::SetInt(CONFIG::KEY_CHOOSED_FURNITURE_ITEM_ID + ("_" + std::to_string(item)), 1);
    }

    void EnterRoom()
    {
        GoHome();
        Tap("btnRoom");
        Until("InsideRoomScreen");
        StepSeconds(0.5f);
    }

    void UntilPopupOpen()
    {
        // The button is looked for first, so the popup is dereferenced only once it is there.
        // Waiting for the scaling to end keeps a tap from landing while the popup is still
        // growing.
        Until([this] { return HasTarget("unlockBtn") && !Ui().insideRoomPop->IsScaling(); });
    }

    static InsideRoom& Room() { return *Ui().insideRoomScr->insideRoom; }
    static bool Dirty(const char* name) { return Room().GetNode().Find(name)->IsActive(); }
    // The content moves left as the view pans right, so a pan of 1585 reads as -1585.
    static float ContentX() { return Room().scroll->content->AnchoredPosition().x; }

    static Rect WorldRect(Node& node)
    {
        const Rect local = node.AsBox()->LocalRect();
        const Vec2 a = node.ToWorld().Point(local.min), b = node.ToWorld().Point(local.max);
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }
};

TEST_F(RoomTest, ANewPlayerFindsItDirtyAndGetsTheFloorForNothing)
{
    // The first item costs 0, so a balance of 0 is enough to confirm it.
    StartFrom(0, 0);
    EnterRoom();
    UntilPopupOpen();
    for (const char* dirt : {"dirtyFloor", "dirtyWall", "dirtyItem"})
        EXPECT_TRUE(Dirty(dirt)) << dirt;
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"0/12", "Cosy floor", "0"}));

    Tap("unlockBtn");
    Until("confirmBtn");
    Tap("confirmBtn");
    EXPECT_EQ(Db().room.GetAmountItemsFurnitureRoom(), 1);
    EXPECT_EQ(Db().room.GetChoosedFurnitureItemId(1), 1);
    EXPECT_TRUE(Dirty("dirtyFloor")) << "the dirt goes on the next visit";

    // Leaving and coming back makes a new visit, and only then does the owned floor lose its dirt;
    // the wall, not bought yet, keeps it.
    GoHome();
    EnterRoom();
    EXPECT_FALSE(Dirty("dirtyFloor"));
    EXPECT_TRUE(Dirty("dirtyWall"));
}

TEST_F(RoomTest, ThePopupShowsTheNextItemAndRefusesAShortBalance)
{
    // One short of the 1500 that item 4 costs, the closest balance that has to be refused. Three
    // of twelve items gives the progress bar 0.25.
    StartFrom(3, 1499);
    EnterRoom();
    UntilPopupOpen();
    const InsideRoomPopup& popup = *Ui().insideRoomPop;
    EXPECT_FLOAT_EQ(popup.progress->Value(), 0.25f);
    EXPECT_EQ(popup.progressTxt->GetText(), "3/12");
    EXPECT_EQ(popup.nameTxt->GetText(), "Comfy bed");
    EXPECT_EQ(popup.moneyText->GetText(), "1500");
    EXPECT_EQ(popup.icon->GetSprite()->Path(), "Rooms/Icons/4");

    Tap("unlockBtn");
    StepSeconds(1);
    EXPECT_TRUE(popup.IsNodeActive());
    EXPECT_EQ(Db().room.GetAmountItemsFurnitureRoom(), 3);
    // The refused press still counts as a click for the guide.
    EXPECT_EQ(Db().room.GetClickRoomItemGuide(), 1);
}

// The price, the count and the variant go together, once for each confirm and only when paid.
TEST_F(RoomTest, AnItemIsGrantedOnlyWhenPaidAndOnceForEachConfirm)
{
    StartFrom(3, 2000);
    EnterRoom();
    UntilPopupOpen();
    Tap("unlockBtn");
    Until("confirmBtn");
    Tap("choose3");

    // The balance drops after the chooser has opened, so the confirm has to check the money again
    // and not rely on the unlock tap having passed. The count, the variant and the wallet must all
    // stay as they were.
    Db().wallet.SetMoney(100);
    Tap("confirmBtn");
    EXPECT_EQ(Db().room.GetAmountItemsFurnitureRoom(), 3);
    EXPECT_EQ(Db().room.GetChoosedFurnitureItemId(4), 0);
    EXPECT_EQ(Db().wallet.GetMoney(), 100);

    Db().wallet.SetMoney(2000);
    Until("decorateBtn");
    Tap("decorateBtn");
    UntilPopupOpen();
    Tap("unlockBtn");
    Until("confirmBtn");
    Tap("choose3");
    Tap("confirmBtn");
    StepSeconds(0.1f);
    // If the button can still be tapped, a second confirm must neither charge again nor grant item
    // 5. One purchase leaves 2000 - 1500 = 500.
    if (HasTarget("confirmBtn"))
        Tap("confirmBtn");
    EXPECT_EQ(Db().room.GetAmountItemsFurnitureRoom(), 4);
    EXPECT_EQ(Db().room.GetChoosedFurnitureItemId(4), 3);
    EXPECT_EQ(Db().room.GetChoosedFurnitureItemId(5), 0);
    EXPECT_EQ(Db().wallet.GetMoney(), 500);
}

TEST_F(RoomTest, TheFramedVariantIgnoresAPress)
{
    StartFrom(0, 0);
    EnterRoom();
    UntilPopupOpen();
    Tap("unlockBtn");
    Until("confirmBtn");
    // The pause sets the press on choose1 apart from the unlock tap, so that tap's sound is not
    // mistaken for its own.
    StepSeconds(0.5f);
    Tap("choose1");
    EXPECT_THAT(Sounds(), Not(Contains(HasSubstr("/UI"))));
    Tap("choose2");
    EXPECT_THAT(Sounds(), Contains(HasSubstr("/UI")));
    EXPECT_EQ(Ui().insideRoomScr->chooseId, 2);
}

// The picture on the wall is no item: it hangs in a bare room and a full one, under everything, and a drag that starts
// on it still pans the room.
TEST_F(RoomTest, TheWallPictureHangsBehindTheRoomAndLetsItPan)
{
    for (const int bought : {0, 12}) {
        SCOPED_TRACE(bought);
        Restart({});
        // The starting state is written again after each Restart, since the two rounds need
        // different counts.
        StartFrom(bought, 0);
        EnterRoom();
        // With all twelve items bought there is no next one to offer, so only the bare room has a
        // popup to close.
        if (bought == 0) {
            UntilPopupOpen();
            Tap("closeBtn");
        }
        StepSeconds(1);
        const Ref<Node> picture = Room().GetNode().Find("picture");
        ASSERT_TRUE(picture && picture->IsActive());
        // Only the papers it hangs on come before it.
        for (const Ref<Box>& item : Room().items) {
            // Node names count from 1 and the list from 0, so item2 is items[1], the wallpaper,
            // which alone lies below the picture.
            if (item->Name() != "item2") {
                EXPECT_LT(picture->SiblingIndex(), item->SiblingIndex()) << item->Name();
            }
        }
        EXPECT_GT(picture->SiblingIndex(), Room().items[1]->SiblingIndex());
        EXPECT_LT(picture->SiblingIndex(), Room().character->GetNode().SiblingIndex());

        const float before = ContentX();
        Drag({270, 260}, {120, 260});
        StepSeconds(1);
        EXPECT_LT(ContentX(), before) << "a drag on the picture pans the room";
    }
}

// The dirt stays until the next visit, so a paper or a floor tried on, or just bought, must cover it whole.
TEST_F(RoomTest, APaperOrFloorTriedOnCoversTheBareRoomsDirt)
{
    StartFrom(0, 0);
    EnterRoom();
    const Node& room = Room().GetNode();
    // A higher sibling index is drawn later and so on top; items[1] is the wallpaper and items[0]
    // the floor.
    EXPECT_LT(room.Find("dirtyWall")->SiblingIndex(), Room().items[1]->SiblingIndex());
    EXPECT_LT(room.Find("dirtyFloor")->SiblingIndex(), Room().items[0]->SiblingIndex());
}

TEST_F(RoomTest, ThePanIsLimitedByTheScreensShape)
{
    // The scale follows the height without the minimart's cap: 1200 / 960 = 1.25.
    const struct {
        int width, height;
        float mul;
        int limit;
    } shapes[] = {{540, 960, 1, 1585}, {540, 1200, 1.25f, 2116}};
    for (const auto& [width, height, mul, limit] : shapes) {
        Restart({.width = width, .height = height});
        StartFrom(8, 0);
        EnterRoom();
        EXPECT_FLOAT_EQ(Room().Mul(), mul);
        EXPECT_EQ(Room().MaxX(), limit);
        // The plant stands far right, beyond the limit.
        Room().MoveContentFollowItem(9);
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(ContentX(), static_cast<float>(-limit));
        // Item 5 lies within the limit, so its own place is used, scaled with the room: -1150 at
        // scale 1 and -1437.5 at 1.25.
        Room().MoveContentFollowItem(5);
        StepSeconds(0.6f);
        EXPECT_FLOAT_EQ(ContentX(), -mul * 1150);
    }
}

// Every item from the rug on is chosen where the player can see it: clear of the chooser and facing the screen, on
// the widest, the plainest and the tallest screens.
TEST_F(RoomTest, TheChooserLeavesTheItemBeingChosenInView)
{
    const std::pair<int, int> shapes[] = {{600, 800}, {540, 960}, {450, 1050}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Restart({.width = width, .height = height});
        // Two items owned make item 3 the first on offer, and the balance has to last for all ten
        // purchases in one visit.
        StartFrom(2, 100000);
        EnterRoom();
        Node& screen = Ui().insideRoomScr->GetNode();
        const Rect seen = WorldRect(screen);
        for (int item = 3; item <= 12; ++item) {
            SCOPED_TRACE(item);
            UntilPopupOpen();
            Tap("unlockBtn");
            Until("confirmBtn");
            StepSeconds(0.6f);
            const Rect chooser = WorldRect(*screen.Find("chooseRect/panel"));
            // The list counts from 0, so item n is items[n - 1]. The twelfth is measured by its
            // last child and not by its own box.
            Node& slot = item == 12 ? *Room().items[11]->Children().back() : *Room().items[item - 1];
            const Rect shown = WorldRect(slot);
            EXPECT_GE(shown.min.y, chooser.max.y) << "the chooser's top";
            EXPECT_TRUE(seen.Contains(shown.Center())) << "its middle faces the screen";
            Tap("confirmBtn");
            // After the twelfth item nothing is left to unlock, so the loop does not wait for
            // decorateBtn again.
            if (item < 12) {
                Until("decorateBtn");
                Tap("decorateBtn");
            }
        }
    }
}

} // namespace
