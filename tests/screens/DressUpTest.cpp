/*
 * Plays the dress-up shop by tapping its buttons by name, then compares the data layer, the item
 * widgets and the stage behind them. OpenShop writes the preferences, goes home and waits until
 * the panel has opened, so a test starts with a known sum of money. A purchase is followed from
 * the wallet to the item frames, the streamer's skin or the background sprites, the sounds and,
 * after a restart, the stored state. The later tests leave the shop by different ways and check
 * that the table and the streamer stand at their home heights again.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/content/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "screens/dressup/DressUpItem.h"
#include "screens/dressup/DressupScreen.h"
#include "screens/dressup/DressupTabButton.h"
#include "screens/home/HomeScreen.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"
#include "ui/widgets/PlayerProfile.h"

using namespace CoreUI;
using DataCore::TypeDressUp;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// The waits add 0.1 s to this, so that the checks run after the panel's movement and not on its
// last frame.
constexpr float PANEL_SECONDS = 0.5f;

class DressUpTest : public GameTest {
protected:
    // The preferences have to be written before GoHome, because the walk to the shop already runs
    // with them.
    void OpenShop(int money)
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 3);
        Prefs::SetInt(CONFIG::KEY_MONEY, money);
        GoHome();
        Tap("btnDressUp");
        Until("DressupScreen");
        StepSeconds(PANEL_SECONDS + 0.1f);
    }

    // Searches the list that the open tab shows. Ids start at 1 in every tab, so the same id means
    // another item once a tab has been tapped; an unknown id throws, which fails the test.
    static DressUpItem& Item(int id)
    {
        for (const Ref<DressUpItem>& item : Ui().dressupScr->Items())
            if (item->Id() == id)
                return *item;
        throw std::runtime_error("no such item");
    }

    static bool Shows(const Ref<Image>& image) { return image->IsNodeActive(); }

    // Wall and Table read the sprite that is on the stage and not the stored choice, so a purchase
    // that was saved but never drawn would still fail.
    static std::string Wall() { return Ui().stage.bg->GetSprite()->Path(); }
    static std::string Table() { return Ui().stage.table->GetSprite()->Path(); }

    bool PlayedVoice() const
    {
        for (const std::string& sound : Sounds())
            if (sound.find("Emotion_") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(DressUpTest, ANewPlayerOwnsAndWearsTheFirstOfEachKindAndSeesPricesOnTheRest)
{
    OpenShop(0);
    for (const char* tab : {"clothesToggle", "wallpaperToggle", "tableToggle", "foodToggle"}) {
        // The clothes tab is already open when the shop appears and needs no tap. The string_view
        // makes this a comparison of text; two plain char pointers would be compared by address.
        if (std::string_view(tab) != "clothesToggle")
            Tap(tab);
        const auto& items = Ui().dressupScr->Items();
        // Without a minimum size, an empty list would skip the loop below and pass. It is an
        // ASSERT because the remaining checks mean nothing without items.
        ASSERT_GE(items.size(), 4u) << tab;
        for (const Ref<DressUpItem>& item : items) {
            const bool first = item->Id() == 1;
            EXPECT_EQ(item->IsSelectedItem(), first) << tab << item->Id();
            EXPECT_EQ(Shows(item->selectedFrameImg), first);
            EXPECT_EQ(Shows(item->lockedFrameImg), !first);
            EXPECT_EQ(item->btnBuy->IsNodeActive(), !first);
            EXPECT_THAT(item->thumbnailsImg->GetSprite()->Path(), HasSubstr(first ? "/Thumb/" : "/Locked/"));
            // The expected price comes from the same table as the shop's, so new prices do not
            // break the test. The first item is already owned, so its label is not compared.
            const int price = Db().wardrobe.dressUpData->GetDressUpInfos(item->Type(), item->Id())->priceMoney;
            if (!first) {
                EXPECT_EQ(item->priceTxt->GetText(), std::to_string(price));
            }
        }
    }
}

TEST_F(DressUpTest, BuyingAnOutfitPaysDressesTheStreamerAndLastsThroughARestart)
{
    // The outfit costs 3000, which leaves 500 of the 3500. Item 1 is owned and hides its buy
    // button, so the tap reaches item 2.
    OpenShop(3500);
    Tap("btnBuy");
    EXPECT_EQ(Db().wallet.GetMoney(), 500);
    EXPECT_TRUE(Item(2).IsSelectedItem());
    EXPECT_FALSE(Item(1).IsSelectedItem());
    // Item 1 is now owned but not worn, a third state beside the selected and the locked frame.
    EXPECT_TRUE(Shows(Item(1).unselectedFrameImg));
    EXPECT_THAT(Ui().characterAnim->SkinNames(), Contains("Clothes/2"));
    EXPECT_EQ(Ui().homeScr->playerProfile->avatarImg->GetSprite()->Path(), "PlayerAvatar/2");
    EXPECT_TRUE(PlayedVoice());
    EXPECT_THAT(Sounds(), Contains(HasSubstr("/UI")));
    // The wallet already holds 500 here while the label is still on its way down, so this check
    // has to come before any further waiting.
    EXPECT_THAT(Texts(), Not(Contains("500"))) << "the label counts down over 0.75 s";
    StepSeconds(0.8f);
    EXPECT_THAT(Texts(), Contains("500"));

    // After the restart the checks read what was saved, not what the first run still held in
    // memory.
    Restart();
    GoHome();
    EXPECT_EQ(Db().wardrobe.CurrentClothesId(), 2);
    EXPECT_TRUE(Db().wardrobe.CheckOwnedThisDressUpSkin(TypeDressUp::Clothes, 2));
    EXPECT_THAT(Ui().characterAnim->SkinNames(), Contains("Clothes/2"));
    EXPECT_EQ(Db().wallet.GetMoney(), 500);
}

TEST_F(DressUpTest, TooLittleMoneyBuysNothing)
{
    // One coin less than the 3000 that the outfit costs, so a comparison that is off by one would
    // sell it.
    OpenShop(2999);
    Tap("btnBuy");
    EXPECT_EQ(Db().wallet.GetMoney(), 2999);
    EXPECT_FALSE(Db().wardrobe.CheckOwnedThisDressUpSkin(TypeDressUp::Clothes, 2));
    EXPECT_TRUE(Item(1).IsSelectedItem());
    EXPECT_TRUE(Shows(Item(2).lockedFrameImg));
    // A refused tap still makes the interface sound, but the streamer's voice is kept for a real
    // purchase.
    EXPECT_THAT(Sounds(), Contains(HasSubstr("/UI")));
    EXPECT_FALSE(PlayedVoice());
}

TEST_F(DressUpTest, ATableChosenUpThereStaysUpUntilTheShopCloses)
{
    OpenShop(20000);
    // The stage's heights are divided by this factor. With a factor of 2, for example, the raised
    // table would stand at -3.3 instead of -6.6.
    const float fit = Ui().ScaleUiValue();
    Tap("tableToggle");
    Tap("btnBuy");
    EXPECT_EQ(Table(), "Background/Table/2");
    // Raised by 2.6 from its home height of -9.2, before the division by the factor.
    EXPECT_NEAR(Ui().stage.table->GetNode().Position().y, -6.6f / fit, 1e-3f);

    Tap("wallpaperToggle");
    Tap("btnBuy");
    EXPECT_EQ(Wall(), "Background/Wall/2");

    Tap("btnBack");
    StepSeconds(PANEL_SECONDS + 0.1f);
    EXPECT_FALSE(Ui().dressupScr->IsNodeActive());
    // Measured before GoHome, so it is the closing of the shop that has to bring the table down.
    EXPECT_NEAR(Ui().stage.table->GetNode().Position().y, -9.2f / fit, 1e-3f);
    EXPECT_NEAR(Ui().characterAnim->GetNode().Position().y, -0.7f / fit, 1e-3f);
    GoHome();
    EXPECT_EQ(Table(), "Background/Table/2");
    EXPECT_EQ(Wall(), "Background/Wall/2");
}

TEST_F(DressUpTest, OpeningTwiceIsSilent)
{
    OpenShop(0);
    Tap("btnBack");
    GoHome();
    StepSeconds(0.5f);
    Tap("btnDressUp");
    Until("DressupScreen");
    // The sounds are checked before every step, beginning with the frame on which the screen was
    // found, so one that starts while the panel is still moving is noticed too.
    for (int frame = 0; frame < 40; ++frame, Step())
        EXPECT_THAT(Sounds(), Not(Contains(HasSubstr("/UI"))));
}

// The profile card leads to the collection, and the collection back to home.
TEST_F(DressUpTest, LeavingThroughTheCollectionLeavesHomeWhole)
{
    OpenShop(0);
    Tap("btnCollection");
    Until("CollectionScreen");
    GoHome();
    // The screen may be gone or merely hidden after this way out; the first half of the condition
    // keeps a null reference from being followed.
    EXPECT_FALSE(Ui().dressupScr && Ui().dressupScr->IsNodeActive());
    for (const char* button : {"btnLive", "btnDressUp", "btnWheel", "collectionBtn", "btnSetting"})
        EXPECT_TRUE(HasTarget(button)) << button;
    const float fit = Ui().ScaleUiValue();
    // This way out never taps btnBack, so the stage has to return to its home heights without it.
    EXPECT_NEAR(Ui().stage.table->GetNode().Position().y, -9.2f / fit, 1e-3f);
    EXPECT_NEAR(Ui().characterAnim->GetNode().Position().y, -0.7f / fit, 1e-3f);

    // Being listed as a target is not enough: home also has to lead on to the stream.
    Tap("btnLive");
    Until("StreamScreen");
}

// Works on a tab of its own, built from the template below the open screen, so that the shop's own
// tabs and their state do not interfere.
TEST_F(DressUpTest, ATabButtonChangesItsLookOverAQuarterOfASecondAndOnlyOnce)
{
    OpenShop(0);
    const Ref<DressupTabButton> tab =
        Content::Load<Template>("DressUp/TabButton")->Instantiate<DressupTabButton>(Ui().dressupScr->GetNode());
    tab->SetData(3, false);
    EXPECT_EQ(tab->txt->FontSize(), DressupTabButton::MIN_TEXT_SIZE);
    EXPECT_EQ(tab->layout->minSize, Vec2(185, 75));

    int settled = 0;
    const Action count{tab.Get(), [&settled] { ++settled; }};
    tab->SetActive(count);
    // The repeated call has to be ignored. If it started a second change, the count at the end
    // would be 4, two pictures for each call.
    tab->SetActive(count);
    // About half of the quarter second, so the font size has to lie strictly between its two ends;
    // a jump to the final size would fail.
    StepSeconds(0.12f);
    EXPECT_GT(tab->txt->FontSize(), DressupTabButton::MIN_TEXT_SIZE);
    EXPECT_LT(tab->txt->FontSize(), DressupTabButton::MAX_TEXT_SIZE);
    // Now 0.32 s after the call, past the end of the change, so the final values can be compared
    // exactly.
    StepSeconds(0.2f);
    EXPECT_EQ(tab->activeImg->Alpha(), 1);
    EXPECT_EQ(tab->inactiveImg->Alpha(), 0);
    EXPECT_EQ(tab->txt->FontSize(), DressupTabButton::MAX_TEXT_SIZE);
    EXPECT_EQ(tab->layout->minSize, Vec2(235, 96));
    EXPECT_EQ(tab->txt->GetColor(), tab->activeTxtCol);
    EXPECT_EQ(settled, 2) << "once for each picture, and not again for the repeated call";
}

} // namespace
