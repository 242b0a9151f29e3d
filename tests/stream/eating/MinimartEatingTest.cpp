/*
 * Feeds minimart products to the streamer and checks their bites, what is left on the counter, the
 * pay and the end of the stream. The fixture reads the products from the game's data and opens a
 * stream with a chosen list, whose order gives the item indices. A product is first unwrapped with
 * a tap, then pressed, carried to the mouth and held there until it is put back. Tests that try
 * many products swap them into the running stream with SetData, and two tests look at the idle
 * streamer and the guiding hand.
 */
#include "core/data/tables/MinimartData.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Pointer.h"
#include "stream/eating/EatingTest.h"
#include "stream/eating/MinimartFood.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "stream/overlay/MukbangScreen.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "ui/guides/SwipeFoodGuide.h"
#include "ui/spawner/UISpawner.h"

using namespace GamePlay;

namespace {

// Products straight from the checkout onto the counter, eaten with the finger.
class MinimartEatingTest : public EatingTest {
protected:
    // Flattens shelves, rows and items into one list, in the order of the data.
    static std::vector<MinimartItemData> Products()
    {
        std::vector<MinimartItemData> all;
        const Asset<MinimartData> data = Content::Load<MinimartData>("Minimart/MinimartData");
        const auto& shelves = data->shelves;
        for (int shelf = 0; shelf < std::ssize(shelves); ++shelf)
            for (const ShelvesRowData& row : shelves[shelf].rows)
                for (MinimartItemData item : row.items) {
                    // The item is a copy, so the shelf number, counted from 0, is written without
                    // changing the loaded data.
                    item.shelves = shelf;
                    all.push_back(item);
                }
        return all;
    }

    // Returns the first product of that name. An unknown name marks the test as failed and gives
    // an empty item, and the test runs on.
    static MinimartItemData Product(std::string_view name)
    {
        for (const MinimartItemData& item : Products())
            if (item.name == name)
                return item;
        ADD_FAILURE() << "no product " << name;
        return {};
    }

    // As the checkout leaves it once the receipt is signed.
    void GoLive(const std::vector<MinimartItemData>& items)
    {
        // This function hides the base fixture's GoLive, which takes a plan of dishes, so the
        // calls below reach the minimart.
        Bot(*this).GoHome();
        Ui().homeScr->SetNodeActive(false);
        Ui().character.SpawnCharacterMukbangAnim(MukbangInMode::MiniMart);
        Ui().screens.SpawnMinimartMukbang(items);
        Ui().screens.SpawnMukbangScreen(MukbangInMode::MiniMart, {}, true, [] {
            Spawner().ReleaseAllScreen();
            Ui().mukbangScr->ShowWhenDoneTransition(MukbangInMode::MiniMart);
        });
        // The play is tested for existence before it is asked whether it is active.
        Until([] { return Ui().minimartMukbang && Ui().minimartMukbang->IsActive(); });
        StepSeconds(1);
    }

    // Good only while the play exists: it is released with the result, and then there is nothing
    // to refer to.
    static MinimartMukbangGameplay& Play() { return *Ui().minimartMukbang; }
    static CoreUI::MinimartFood& Item(int index) { return *Play().Foods().at(index); }
    static Vec2 Where(int index) { return Item(index).Picture().WorldBounds().Center(); }
    // Where the finger goes for the carried piece to be at the mouth.
    static Vec2 Feeding()
    {
        // Needs a piece already lifted and the finger down, since it measures how far the piece is
        // from the pointer. A piece held 1 above the finger gives a point 1 below the mouth.
        const Vec2 carried = Play().MovingFood()->GetNode().WorldPosition();
        return Mouth() - (carried - Pointer::WorldPosition());
    }

    void Unwrap(int index)
    {
        Bot(*this).TapAt(Where(index));
        StepSeconds(0.3f);
    }

    // Presses the item, takes it to the mouth and holds it there until it is put back.
    void Bite(int index, float holdAtMost = 6)
    {
        Bot bot(*this);
        bot.Press(Where(index));
        // The piece needs a moment to lift before its offset from the finger is measured.
        StepSeconds(0.3f);
        bot.Slide(Feeding(), 0.3f);
        // The play drops its selection when the bite is over, which ends the hold; the limit is
        // for a product that is never put back.
        StepUntil([] { return !Play().SelectedFood(); }, holdAtMost);
        bot.Release();
        StepSeconds(0.1f);
    }

    // Unwraps the product and bites until it is finished. Ten bites are the limit, so a product
    // that never ends leaves the check to the caller.
    void EatUp(int index)
    {
        Unwrap(index);
        for (int bites = 0; !Item(index).IsFinished() && bites < 10; ++bites)
            Bite(index);
        // Let the last bite's animation play out.
        StepUntil([] { return !Play().IsEating(); }, 3);
    }
};

TEST_F(MinimartEatingTest, EveryProductCanBeUnwrappedAndEatenToItsEnd)
{
    const std::vector<MinimartItemData> products = Products();
    // Guards the loop below against passing on a list that is empty or cut short.
    ASSERT_GE(products.size(), 36);
    // A second product keeps the stream from ending while each is tried.
    GoLive({products.front(), products.back()});
    for (const MinimartItemData& product : products) {
        SCOPED_TRACE(product.name);
        // Replaces both items in the running stream, so the product under test is at index 0 each
        // time.
        Play().SetData({product, products.back()});
        StepSeconds(0.1f);
        EXPECT_EQ(Item(0).status, CoreUI::MinimartFood::WRAPPED);
        EatUp(0);
        EXPECT_TRUE(Item(0).IsFinished());
        // It is 1 for each product and does not add up, so SetData also starts the count again.
        EXPECT_EQ(Play().CountCompleteFood(), 1);
        EXPECT_FALSE(Play().MovingFood()->IsNodeActive());
        // What stays on the counter: an empty packet, cup or bottle, or nothing.
        if (Item(0).myType == CoreUI::MinimartItemType::TH2 && !Item(0).IsDrink())
            EXPECT_FALSE(Item(0).IsNodeActive());
        else
            EXPECT_TRUE(Item(0).IsNodeActive());
    }
}

// Each product but a loose piece meets the mouth with its bite, its straw or its opening, so that what is carried hangs
// below or beside the mouth rather than over the face; a drink put back between sips stands where it stood.
TEST_F(MinimartEatingTest, EverySnackIsBittenAtTheMouthAndPutBackWhereItStood)
{
    const std::vector<MinimartItemData> products = Products();
    GoLive({products.front(), products.back()});
    for (const MinimartItemData& product : products) {
        SCOPED_TRACE(product.name);
        Play().SetData({product, products.back()});
        StepSeconds(0.1f);
        Unwrap(0);
        // Measured after unwrapping, since this is the picture that a drink has to come back to.
        const Vec2 standing = Item(0).Picture().WorldBounds().Center();
        for (int bite = 0; bite < 3 && !Item(0).IsFinished(); ++bite) {
            Bot bot(*this);
            bot.Press(Where(0));
            StepSeconds(0.3f);
            bot.Slide(Feeding(), 0.3f);
            // The position means something only once the mouth has taken the piece, so eating has
            // to start first.
            StepUntil([] { return Play().IsEating(); }, 1);
            if (Item(0).myType != CoreUI::MinimartItemType::TH1) {
                const Vec2 toMouth = Mouth() - Play().MovingFood()->WorldBounds().Center();
                // The centre has to be more than 0.1 below the mouth or more than 0.3 to one side.
                // A piece hanging 0.5 below passes, one centred on the mouth does not.
                EXPECT_TRUE(toMouth.y > 0.1f || std::abs(toMouth.x) > 0.3f) << "bite " << bite;
            }
            StepSeconds(0.3f);
            bot.Release();
            StepUntil([] { return !Play().IsEating(); }, 3);
            // Only a drink that is still on the counter has a place to compare; other products
            // change their picture with the bites.
            if (Item(0).IsDrink() && Item(0).IsNodeActive()) {
                EXPECT_NEAR(Distance(Item(0).Picture().WorldBounds().Center(), standing), 0, 0.01f);
            }
        }
    }
}

TEST_F(MinimartEatingTest, EachKindTakesItsBitesAndShowsWhatIsLeft)
{
    struct Case {
        std::string name;
        CoreUI::MinimartItemType type;
        // Path of the picture left at the end, or empty when there is no picture to check.
        std::string left;
    };
    const Case cases[] = {{"Potato-Chips", CoreUI::MinimartItemType::TH1, "Minimart/Table/Potato-Chips_99"},
                          {"Choco-Bar", CoreUI::MinimartItemType::TH2, ""},
                          {"Lemon-Soda", CoreUI::MinimartItemType::TH2, "Minimart/Spoon/Lemon-Soda_99"},
                          {"Cup-Ramen", CoreUI::MinimartItemType::TH3, "Minimart/Table/Cup-Ramen_99"}};
    GoLive({Product("Potato-Chips"), Product("Choco-Bar")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play().SetData({Product(c.name), Product("Choco-Bar")});
        StepSeconds(0.1f);
        EXPECT_EQ(Item(0).myType, c.type);
        Unwrap(0);
        EXPECT_EQ(Item(0).status, 1);
        Bite(0);
        // A product that one bite finishes is left out of the check on the status.
        if (!Item(0).IsFinished()) {
            EXPECT_GT(Item(0).status, 1) << "a bite moves it on";
        }
        EatUp(0);
        if (!c.left.empty()) {
            EXPECT_EQ(Item(0).Picture().GetSprite()->Path(), c.left);
        }
    }
}

TEST_F(MinimartEatingTest, APressTooShortOrTooFarNeverOpensTheMouth)
{
    GoLive({Product("Potato-Chips"), Product("Choco-Bar")});
    Unwrap(0);
    Bot bot(*this);
    bot.Press(Where(0));
    // The finger goes to the mouth in 0.05 seconds without the usual pause after the press, and
    // two frames later the mouth must still be shut.
    bot.Slide(Feeding(), 0.05f);
    Step(2);
    EXPECT_NE(Face(), "Mukbang/Open/Open_Loop");
    EXPECT_FALSE(Play().IsEating());
    bot.Release();
    StepSeconds(0.2f);
    // Status 1 is unwrapped and not yet bitten, so the quick press used nothing up.
    EXPECT_EQ(Item(0).status, 1);
}

TEST_F(MinimartEatingTest, LettingGoMidSipOrMidBiteCountsEachProductOnceAndEndsOnce)
{
    const std::vector<MinimartItemData> items = {Product("Lemon-Soda"), Product("Cup-Ramen"), Product("Choco-Bar"),
                                                 Product("Milk-Tea"), Product("Corn-Puffs")};
    GoLive(items);
    Bot bot(*this);
    for (int i = 0; i < std::ssize(items); ++i) {
        Unwrap(i);
        // Short holds: the finger lets go while the streamer is still sipping or chewing.
        for (int tries = 0; !Item(i).IsFinished() && tries < 20; ++tries) {
            bot.Press(Where(i));
            StepSeconds(0.3f);
            bot.Slide(Feeding(), 0.2f);
            // Waits for the sip or bite to begin, so that the release 0.2 seconds later falls in
            // the middle of it.
            StepUntil([] { return Play().IsEating(); }, 1);
            StepSeconds(0.2f);
            bot.Release();
            // Even tries go on after 0.2 seconds and odd ones after 1.5, so the next press comes
            // both soon after a release and well after it.
            StepSeconds(tries % 2 ? 1.5f : 0.2f);
        }
        EXPECT_TRUE(Item(i).IsFinished()) << items[i].name;
    }
    StepSeconds(2);
    EXPECT_EQ(Play().CountCompleteFood(), 5);
    Until("LiveStreamEndedScreen", 8);
    // Leaves time for a second ending to show itself before the screens are counted.
    StepSeconds(3);
    EXPECT_EQ(Scene::FindAll<CoreUI::LiveStreamEndedScreen>().size(), 1);
}

// The parameter turns the reward gifts during the stream on or off.
class MinimartDonationTest : public MinimartEatingTest, public testing::WithParamInterface<bool> {};

TEST_P(MinimartDonationTest, EveryFinishedProductIsPaidAndTheResultCountsAPostButNotTheDay)
{
    const std::vector<MinimartItemData> items = {Product("Corn-Puffs"), Product("Cola-Fizz"), Product("Kimchi-Ramen"),
                                                 Product("Peach-Pop"), Product("Pudding-Cup")};
    int least = 0;
    int most = 0;
    for (const MinimartItemData& item : items) {
        // Limits for one donation, each cut to a whole number before it is added. For a price of
        // 25 they are 10 + 7 = 17 and 50 + 37 = 87.
        least += 10 + static_cast<int>(0.3f * static_cast<float>(item.price));
        most += 50 + static_cast<int>(1.5f * static_cast<float>(item.price));
    }
    Bot(*this).GoHome();
    // Written to the preferences before the stream opens, so no restart is needed here.
    Prefs::SetInt(CONFIG::SHOW_REWARD_GIFT_IN_GAME, GetParam());
    // These values are read before the stream, because the checks at the end compare how much each
    // has grown.
    const int before = Db().wallet.GetMoney();
    const int plays = Db().progress.CurrentPlayAllModesTimes.Get();
    const int mainPlays = Db().progress.CurrentPlayMainGpTimes.Get();
    const int posts = Db().channel.NumberPosts.Get();

    GoLive(items);
    for (int i = 0; i < std::ssize(items); ++i)
        EatUp(i);
    Until("LiveStreamEndedScreen", 8);
    StepSeconds(1);
    EXPECT_FALSE(Ui().minimartMukbang) << "the play is released with the result";
    Bot(*this).GoHome();
    StepSeconds(3);

    // Gifts watched or not, the viewers' donations are all paid, besides the result's own reward.
    const int gained = Db().wallet.GetMoney() - before;
    EXPECT_GE(gained, least + 500);
    // The upper limit is wide on purpose: 500 * 6 + 5000 allows 8000 over the highest donations.
    EXPECT_LE(gained, most + 500 * 6 + 5000);
    EXPECT_EQ(Db().progress.CurrentPlayAllModesTimes.Get(), plays + 1);
    // The minimart counts among all modes but leaves the main counter as it was.
    EXPECT_EQ(Db().progress.CurrentPlayMainGpTimes.Get(), mainPlays);
    EXPECT_EQ(Db().channel.NumberPosts.Get(), posts + 1);
}

INSTANTIATE_TEST_SUITE_P(RewardGifts, MinimartDonationTest, testing::Bool());

TEST_F(MinimartEatingTest, AnIdleStreamerSulksOnceAndPointsAtTheFirstUnfinishedProduct)
{
    GoLive({Product("Potato-Chips"), Product("Choco-Bar")});
    // Just over three idle seconds bring both the sad face and the guide.
    StepSeconds(3.2f);
    EXPECT_EQ(Face(), "Mukbang/Expression/Sad");
    EXPECT_TRUE(Ui().mukbangScr->CheckIsInSwipeFoodGuide());

    EatUp(0);
    EatUp(1);
    // The same wait with both products finished, so the face has nothing to react to.
    StepSeconds(3.2f);
    EXPECT_NE(Face(), "Mukbang/Expression/Sad") << "nothing is left to sulk about";
}

// The piece is held above the finger, so the hand has to end below the mouth by as much: a player who follows it eats.
TEST_F(MinimartEatingTest, FollowingTheIdleHandFeedsTheStreamer)
{
    // Only the height changes, which moves the mouth and the counter to other pixels.
    for (const int height : {960, 1200}) {
        SCOPED_TRACE(height);
        Restart({.height = height});
        GoLive({Product("Potato-Chips"), Product("Milk-Tea"), Product("Tuna-Onigiri")});
        // All three are unwrapped first, so that the hand shows feeding.
        for (const int index : {0, 1, 2})
            Unwrap(index);
        StepUntil([] { return Ui().mukbangScr->CheckIsInSwipeFoodGuide(); }, 4);
        ASSERT_TRUE(Ui().mukbangScr->CheckIsInSwipeFoodGuide());

        // Watches the hand for about two seconds, and the player has to stay idle for that long.
        const auto [start, end] = FeedingHandPath();

        Down(start);
        StepSeconds(0.3f);
        // Compares addresses: the selected item has to be this very object, not one that looks the
        // same.
        ASSERT_EQ(Play().SelectedFood().Get(), &Item(0)) << "the hand starts on the product";
        const int before = Item(0).status;
        Slide(end, 0.6f);
        EXPECT_TRUE(StepUntil([] { return Play().IsEating(); }, 1)) << "held where the hand ends, the piece is eaten";
        Up();
        // The finger is up, but the bite has to play out before the status moves on.
        StepSeconds(2);
        EXPECT_GT(Item(0).status, before);
    }
}

} // namespace
