/*
 * Buys things with taps and checks that they are paid for, stored and shown: a streamer and a wall
 * in the next stream and its photo, twelve pieces of furniture in the room, and a free spin of the
 * wheel. The fixture sets the play count and the money in the preferences, and a test that needs
 * other values overwrites them or restarts before it goes home. Most waits are for a tap target or
 * for a popup to stop scaling, so that a tap doesn't land during an animation.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "engine/widgets/ScrollView.h"
#include "screens/room/InsideRoom.h"
#include "screens/room/InsideRoomPopup.h"
#include "screens/room/InsideRoomScreen.h"
#include "screens/wheel/LuckyWheelPopup.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <set>

using testing::Contains;

namespace {

// What the player saves up for, bought with the finger and carried into the next stream.
class ShopsPlayTest : public GameTest {
protected:
    ShopsPlayTest()
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 3);
        Prefs::SetInt(CONFIG::KEY_MONEY, 6000);
    }

    // The top left of the post's photo is wall: it tells which wall it was.
    Pixel PhotoCorner(int post) const
    {
        const auto photo = Picture::Load(DataFolder() + "/Screenshots/ss_" + std::to_string(post) + ".jpg");
        return photo ? photo->At(20, 20) : Pixel{};
    }
};

TEST_F(ShopsPlayTest, ANightWallAndANewStreamerShowInTheNextStreamAndItsPhoto)
{
    GoHome();
    Tap("btnDressUp");
    Until("btnBuy");
    // The first purchase is made on the tab that the screen opens with, the second on the
    // wallpaper tab. Together they leave 6000 - 3000 - 1500 = 1500.
    Tap("btnBuy");
    Tap("wallpaperToggle");
    Tap("btnBuy");
    EXPECT_EQ(Db().wallet.GetMoney(), 6000 - 3000 - 1500);
    GoHome();

    Play(PlayMode::Main);
    EXPECT_EQ(Ui().stage.bg->GetSprite()->Path(), "Background/Wall/2");
    EXPECT_THAT(Ui().characterAnim->SkinNames(), Contains("Clothes/2"));
    // The photo is number 1 although the fixture has set three main plays: photos aren't numbered
    // by that counter.
    const Pixel corner = PhotoCorner(1);
    EXPECT_LT(corner.r, corner.b) << "the night wall is blue, the first one peach";
}

TEST_F(ShopsPlayTest, TheRoomGoesFromDirtyToFurnishedInTwelvePurchasesPanningToEach)
{
    Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, CONFIG::NUMBER_GAME_PLAY_UNLOCK_BTN_ROOM);
    Prefs::SetInt(CONFIG::KEY_MONEY, 100000);
    GoHome();
    Tap("btnRoom");
    Until("InsideRoomScreen");
    // Collects the different scroll positions at which items are offered. Neighbours may share
    // one, so the check below asks for at least 8 and not for one per item.
    std::set<float> panned;
    for (int item = 1; item <= DataCore::Furniture::ITEM_COUNT; ++item) {
        // The button can be there while the popup is still growing, so both conditions are needed
        // before the tap.
        Until([this] { return HasTarget("unlockBtn") && !Ui().insideRoomPop->IsScaling(); });
        Tap("unlockBtn");
        Until("confirmBtn");
        panned.insert(Ui().insideRoomScr->insideRoom->scroll->content->AnchoredPosition().x);
        // The choice changes from item to item, so a choice stored under the wrong item is likely
        // to show: item 1 takes choose2, item 2 takes choose3, item 3 takes choose1.
        Tap("choose" + std::to_string(item % 3 + 1));
        Tap("confirmBtn");
        EXPECT_EQ(Db().room.GetAmountItemsFurnitureRoom(), item);
        EXPECT_EQ(Db().room.GetChoosedFurnitureItemId(item), item % 3 + 1);
        // After the last item there is no next one to decorate, and waiting for the button would
        // be in vain.
        if (item < DataCore::Furniture::ITEM_COUNT) {
            Until("decorateBtn");
            Tap("decorateBtn");
        }
    }
    EXPECT_GE(panned.size(), 8u) << "the room pans to each item in turn";
    StepSeconds(1);
    EXPECT_FALSE(HasTarget("decorateBtn"));

    GoHome();
    Tap("btnRoom");
    Until("InsideRoomScreen");
    StepSeconds(2);
    // The popup may be absent or merely inactive; both count as no offer.
    EXPECT_FALSE(Ui().insideRoomPop && Ui().insideRoomPop->IsNodeActive()) << "nothing is left to offer";
    for (const char* dirt : {"dirtyFloor", "dirtyWall", "dirtyItem"})
        EXPECT_FALSE(Ui().insideRoomScr->insideRoom->GetNode().Find(dirt)->IsActive()) << dirt;
    GoHome();
}

TEST_F(ShopsPlayTest, TheWheelsFreeSpinPaysAndTheBotLeavesIt)
{
    Restart({.date = Date{2027, 3, 1}});
    GoHome();
    const int money = Db().wallet.GetMoney();
    Tap("btnWheel");
    Until([] { return Ui().luckyPop && !Ui().luckyPop->IsScaling(); });
    Tap("spinBtn");
    // Covers the whole spin and the pause on the result, with three seconds to spare, before the
    // bot goes home and the wallet is read.
    StepSeconds(CoreUI::LuckyWheelPopup::SPIN_SECONDS + CoreUI::LuckyWheelPopup::RESULT_PAUSE + 3);
    GoHome();
    EXPECT_GE(Db().wallet.GetMoney(), money + 1200);
}

} // namespace
