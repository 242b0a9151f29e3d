/*
 * Plays the minimart as a simulated player: opens it from home, fills the cart, runs short of
 * money, wins a claw prize, scrolls the shelves and leaves. It also measures the layout on several
 * screen shapes. OpenShop has to run before Shop, Product or CartSize, because all three reach the
 * live screen through Ui(). Some tests call AddItem, RemoveItem or the arrow handlers directly to
 * reach a state without the animation a tap would bring. Checks follow waits of a chosen length,
 * since products hop, popups swell and shelves glide over many frames.
 */
#include "core/data/DataBaseManager.h"
#include "engine/content/Template.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/layout/LineLayout.h"
#include "pilot/bot/Bot.h"
#include "screens/home/HomeScreen.h"
#include "screens/minimart/MinimartItem.h"
#include "screens/minimart/MinimartPopups.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "screens/minimart/MinimartScreen.h"
#include "screens/minimart/MinimartShelves.h"
#include "screens/minimart/MinimartShelvesList.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <limits>

using namespace CoreUI;

namespace {

// The shop, opened from home after two main plays, with its doors slid aside.
class MinimartTest : public GameTest {
protected:
    // The preferences are written ahead of the test body, so the first GoHome already sees them.
    // With the minimart flag at 1 the introduction counts as seen and home offers minimartBtn
    // instead of the popup; a test that needs another state changes its key before going home.
    explicit MinimartTest(int money = 5000)
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, 3);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_MINIMART, 1);
        Prefs::SetInt(CONFIG::KEY_MONEY, money);
    }

    // An active screen is not yet a usable shop: the doors stand closed until tapOpenBtn is
    // tapped, and the half second lets them slide aside.
    void OpenShop()
    {
        GoHome();
        Tap("minimartBtn");
        // The reference is tested before IsActive because it is null while no shop exists.
        Until([] { return Ui().minimartScr && Ui().minimartScr->IsActive(); });
        Until("tapOpenBtn");
        Tap("tapOpenBtn");
        StepSeconds(0.5f);
    }

    // Valid only while the shop exists. A reference taken from it must not be kept across Restart
    // or after leaving for home.
    static MinimartScreen& Shop() { return *Ui().minimartScr; }
    // Shelf, row and index count from zero, and at() throws on a bad one instead of reading past
    // the end. Product(0, 2, 1) is the second item in the third row of the first unit.
    static MinimartItem& Product(int shelf, int row, int index)
    {
        return *Shop().Shelves().at(shelf)->Rows().at(row)->Items().at(index);
    }

    // Taps a product once its stack can be taken again, and waits for it to land in the cart.
    void Buy(MinimartItem& item)
    {
        Until([&] { return item.MyBtn().IsInteractable(); });
        // ASSERT_TRUE returns from this helper only, not from the calling test, so a failed tap is
        // reported here and the test runs on with its cart one product short.
        ASSERT_TRUE(Bot(*this).TryTap(item.GetNode())) << item.myData.name;
        StepSeconds(0.6f);
    }

    // The cast lets the size be compared with int counters and MAX_AMOUNT without mixing signed
    // and unsigned values.
    static int CartSize() { return static_cast<int>(Shop().Items().size()); }
};

TEST_F(MinimartTest, TheIntroductionUnlocksTheShopOnceAndLeadsIn)
{
    // Removing the flag undoes what the constructor set, so this player has not met the
    // introduction yet.
    Prefs::Remove(CONFIG::KEY_SHOW_TUT_MINIMART);
    Prefs::SetInt(CONFIG::KEY_HAS_SHOW_RATE_POPUP, 1);
    PlayOn("MinimartPopup");
    Until("btnGo");
    // The flag is written while the popup is still open, before btnGo is tapped, so closing the
    // game at this point would not bring the introduction back.
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_SHOW_TUT_MINIMART), 1);
    EXPECT_TRUE(Ui().homeScr->GetNode().Find("minimartBtn")->Get<Button>()->IsEnabled());
    StepSeconds(0.5f);
    Tap("btnGo");
    Until([] { return Ui().minimartScr && Ui().minimartScr->IsActive(); });

    // Preferences outlive Restart, so the stored flag alone has to keep the popup away and leave
    // the button reachable.
    Restart();
    GoHome();
    EXPECT_FALSE(Ui().minimartPop);
    EXPECT_TRUE(HasTarget("minimartBtn"));
}

TEST_F(MinimartTest, TheDoorsOpenOnSixStockedUnitsAndTheCartTakesFive)
{
    OpenShop();
    EXPECT_FALSE(HasTarget("tapOpenBtn"));
    ASSERT_EQ(Shop().Shelves().size(), 6);
    for (const Ref<MinimartShelves>& unit : Shop().Shelves())
        EXPECT_TRUE(unit->IsNodeActive());
    EXPECT_TRUE(Shop().Shelves()[5]->HasClaw());

    EXPECT_FALSE(Shop().CanConfirm());
    // Row and index run (0,0), (1,1), (2,0), (0,1), (1,0) for i from 0 to 4. These are five
    // different products, so no tap has to wait for a stack that was just taken from.
    for (int i = 0; i < MinimartScreen::MAX_AMOUNT; ++i) {
        Buy(Product(0, i % 3, i % 2));
        EXPECT_EQ(CartSize(), i + 1);
        EXPECT_EQ(Shop().CanConfirm(), i + 1 == MinimartScreen::MAX_AMOUNT);
    }
    // The sixth product still accepts the tap; the refusal shows in the unchanged count and in the
    // notice.
    Buy(Product(0, 2, 2));
    EXPECT_EQ(CartSize(), MinimartScreen::MAX_AMOUNT);
    EXPECT_THAT(Texts(), testing::Contains("Cart is full"));

    // A bought product leaves the cart at one tap, without the question a claw prize raises. At
    // four items the confirm button has to close again.
    Tap("cartBtn");
    StepSeconds(0.5f);
    EXPECT_EQ(CartSize(), 4);
    EXPECT_FALSE(Shop().CanConfirm());

    Buy(Product(0, 1, 2));
    Tap("confirmBtn");
    Until([] { return Ui().minimartPurScr && Ui().minimartPurScr->IsActive(); });
    EXPECT_FALSE(Shop().IsNodeActive());
    EXPECT_EQ(Db().wallet.GetMoney(), 5000) << "nothing is paid before the receipt is signed";
}

TEST_F(MinimartTest, WhatTheMoneyDoesNotCoverStaysOnTheShelf)
{
    // Replaces the fixture's 5000 before the shop opens. Products in the cart count against the
    // balance although nothing has been paid: 250 less 150 and 80 leaves 20, so the next ones at
    // 90 and 70 are both refused.
    Prefs::SetInt(CONFIG::KEY_MONEY, 250);
    OpenShop();
    Buy(Product(0, 2, 0)); // 150
    Buy(Product(0, 0, 0)); // 80
    EXPECT_EQ(CartSize(), 2);
    Until([&] { return Product(0, 0, 1).MyBtn().IsInteractable(); });
    // Tapped without Buy, which would let 0.6 seconds pass and miss the notice's swell.
    ASSERT_TRUE(Bot(*this).TryTap(Product(0, 0, 1).GetNode())); // 90 more than the 20 left
    // The notice swells past its size and settles, as the shop's other notices do.
    const Ref<NoMoneyPopup> notice = UntilActive<NoMoneyPopup>();
    // Two samples pin down the animation: about 1.2 times full size after 0.35 seconds, and
    // exactly full size after 0.6.
    StepSeconds(0.35f);
    EXPECT_NEAR(notice->content->Scale().x, 1.2f, 0.02f);
    StepSeconds(0.25f);
    EXPECT_EQ(notice->content->Scale(), Vec2(1));
    EXPECT_EQ(CartSize(), 2);

    Tap("okBtn");
    StepSeconds(0.5f);
    EXPECT_FALSE(notice->IsNodeActive()) << "OK closes the notice";
    Buy(Product(0, 0, 2)); // 70 of the 20 left: the notice opens again
    EXPECT_TRUE(notice->IsNodeActive());
}

TEST_F(MinimartTest, LeavingAndGivingUpAPrizeAskWithThePlainSwell)
{
    OpenShop();
    Tap("btnBack");
    const Ref<QuitMinimartPopup> quit = UntilActive<QuitMinimartPopup>();
    StepSeconds(0.35f);
    EXPECT_NEAR(quit->content->Scale().x, 1.2f, 0.02f);
    // The first popup is closed before the next is spawned, so the second measurement starts with
    // no other notice open.
    Tap("closeBtn");
    StepSeconds(0.5f);

    // Spawned directly, because only its animation matters here; the path through a real claw
    // prize has its own test.
    Ui().screens.SpawnRemoveAdsItemPopup();
    const Ref<RemoveAdsItemPopup> prize = UntilActive<RemoveAdsItemPopup>();
    StepSeconds(0.35f);
    EXPECT_NEAR(prize->content->Scale().x, 1.2f, 0.02f);
}

TEST_F(MinimartTest, EveryFlyingIconBusyStillPutsTheProductInAndLeavesNoCover)
{
    OpenShop();
    // All the pool's icons in the air at once.
    std::vector<Ref<Node>> flying;
    // With each icon already active, AddItem finds none free to fly. The product must then go
    // straight into the cart instead of being lost, and the cover must not stay up and block the
    // screen.
    for (const Ref<Node>& icon : Shop().GetNode().Find("flyingIcons")->Children()) {
        icon->SetActive(true);
        flying.push_back(icon);
    }
    // Calling AddItem skips the tap and the wait for the stack, so the busy pool is the one
    // condition under test.
    Shop().AddItem(Product(0, 0, 0));
    Step(2);
    EXPECT_EQ(CartSize(), 1);
    EXPECT_FALSE(Shop().GetNode().Find("cover")->IsActiveInTree());
    EXPECT_TRUE(HasTarget("cartBtn"));

    // Four more calls with no frame between them bring the cart from one to five, and CanConfirm
    // has to be true at once. The same product can repeat because no tap is involved.
    for (int i = 1; i < MinimartScreen::MAX_AMOUNT; ++i)
        Shop().AddItem(Product(0, 1, 0));
    EXPECT_TRUE(Shop().CanConfirm());
    Shop().RemoveItem();
    Step(2);
    EXPECT_EQ(CartSize(), 4);
    EXPECT_FALSE(Shop().CanConfirm()) << "the confirm button agrees with the cart";
    // The icons belong to the shop's pool, so they are handed back inactive.
    for (const Ref<Node>& icon : flying)
        icon->SetActive(false);
}

TEST_F(MinimartTest, TheClawGivesAPrizeForAnAdAndGivingItUpIsAsked)
{
    OpenShop();
    // The claw is on the last unit. The loop ends when the right arrow stops being a target, and
    // the bound of 12 keeps a stuck arrow from looping forever.
    for (int i = 0; i < 12 && HasTarget("rightArr"); ++i) {
        Tap("rightArr");
        StepSeconds(0.6f);
    }
    Until([] { return Shop().Scroll().NormalizedPosition().x > 0.99f; });

    const int before = Db().wallet.GetMoney();
    Tap("clawBtn");
    Until("btnCloseAd");
    // The ad counts as over once its close button has appeared and gone again; the test does not
    // tap it.
    Until([this] { return !HasTarget("btnCloseAd"); }, 10);
    StepSeconds(2);
    ASSERT_EQ(CartSize(), 1);
    // A price of 0 and shelf 5, the sixth unit counted from zero, tell the prize from a bought
    // product.
    EXPECT_EQ(Shop().Items()[0].price, 0);
    EXPECT_EQ(Shop().Items()[0].shelves, 5);

    // Tapping the cart with a prize in it only opens the question. The count stays at one until
    // removeBtn is tapped.
    Tap("cartBtn");
    Until("removeBtn");
    StepSeconds(0.5f);
    EXPECT_EQ(CartSize(), 1);
    Tap("removeBtn");
    StepSeconds(0.5f);
    EXPECT_EQ(CartSize(), 0);
    EXPECT_EQ(Db().wallet.GetMoney(), before);
}

// The prize comes about a second after the ad; a product tapped meanwhile, still in its hop when the prize drops, must
// not take the cart past five, or the checkout could never be paid.
TEST_F(MinimartTest, AProductTappedWhileTheClawGrabsNeverMakesASixth)
{
    OpenShop();
    // Four products leave a single free place for the prize and the tapped product to compete for.
    // Product (0,0,0) is bought twice, at i = 0 and i = 3, and Buy waits until its stack is ready
    // again.
    for (int i = 0; i < MinimartScreen::MAX_AMOUNT - 1; ++i)
        Buy(Product(0, i % 3, 0));
    ASSERT_EQ(CartSize(), 4);
    while (Shop().Scroll().NormalizedPosition().x < 0.99f) {
        Tap("rightArr");
        StepSeconds(0.6f);
    }
    Tap("clawBtn");
    Until("btnCloseAd");
    Until([this] { return !HasTarget("btnCloseAd"); }, 10);

    // Back along the shelves while the claw goes down, and a product tapped so that its hop spans the prize's drop.
    Tap("leftArr");
    // The claw's item node is active only while a prize is being carried, so its state serves as
    // the clock for the tap below.
    const MinimartShelves& claw = *Shop().Shelves()[5];
    const Node& prize = *claw.GetNode().Find("bg/claw/clawItem");
    Until([&] { return prize.IsActive(); });
    // Late enough that the product's hop is still under way when the prize drops, yet early enough
    // that the prize is still held, which the assertion after the tap confirms.
    StepSeconds(0.4f);
    const std::vector<TouchTarget> targets = Targets();
    // Takes whichever product the step left has brought into view. Targets that are not products
    // give a null item and are skipped, and the shelf test leaves out the claw's own item, which
    // carries shelf 5.
    const auto product = std::ranges::find_if(targets, [](const TouchTarget& each) {
        const Ref<MinimartItem> item = each.node->Get<MinimartItem>();
        return item && item->myData.shelves < 5;
    });
    ASSERT_NE(product, targets.end()) << "a product is in view after one step to the left";
    Tap(product->screenPosition);
    ASSERT_TRUE(prize.IsActive()) << "the tap comes before the prize drops";
    Step(2);
    EXPECT_THAT(Texts(), testing::Contains("Cart is full")) << "the last place is the prize's from the moment it drops";
    // The peak is followed frame by frame, because a sixth item that was added and then taken out
    // again would not show in the final count.
    int most = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Step(1);
        most = std::max(most, CartSize());
    }
    EXPECT_EQ(most, MinimartScreen::MAX_AMOUNT);
    EXPECT_EQ(Shop().Items().back().price, 0) << "the prize, which the ad paid for, keeps the place it was given";
    EXPECT_TRUE(Shop().CanConfirm());
    Tap("confirmBtn");
    Until([] { return Ui().minimartPurScr && Ui().minimartPurScr->IsActive(); });
}

// The prize rides up in the claw's grip: between the fingers, above their hooks and tucked under the head.
TEST_F(MinimartTest, TheClawCarriesItsPrizeInItsGrip)
{
    OpenShop();
    for (int i = 0; i < 12 && HasTarget("rightArr"); ++i) {
        Tap("rightArr");
        StepSeconds(0.6f);
    }
    Until([] { return Shop().Scroll().NormalizedPosition().x > 0.99f; });
    Node& claw = *Shop().Shelves().back()->GetNode().Find("bg/claw");
    Node& prize = *claw.Find("clawItem");
    Tap("clawBtn");
    Until([&] { return prize.IsActive(); }, 15);

    // The lowest point of a box, however it is turned.
    const auto bottom = [](Node& node) {
        // A turned finger can have any of its corners lowest, so all four are carried into world
        // space before the minimum is taken.
        const Rect local = node.AsBox()->LocalRect();
        float low = std::numeric_limits<float>::max();
        for (const Vec2 corner : {local.min, local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}})
            low = std::min(low, node.ToWorld().Point(corner).y);
        return low;
    };
    int checked = 0;
    // Each frame of the ride is checked until the prize is deactivated. Counting the frames guards
    // against a ride that ends at once and leaves the loop with almost nothing to check.
    for (; prize.IsActive(); Step(1), ++checked) {
        SCOPED_TRACE(checked);
        Node& icon = prize.Get<MinimartItem>()->Icons().front()->GetNode();
        const Rect local = icon.AsBox()->LocalRect();
        const Vec2 low = icon.ToWorld().Point(local.min);
        const Vec2 high = icon.ToWorld().Point(local.max);
        const float middle = (low.x + high.x) / 2;
        EXPECT_GT(middle, claw.Find("lClaw")->WorldPosition().x);
        EXPECT_LT(middle, claw.Find("rClaw")->WorldPosition().x);
        EXPECT_GT(low.y, bottom(*claw.Find("lClaw"))) << "above the left hook";
        EXPECT_GT(low.y, bottom(*claw.Find("rClaw"))) << "above the right hook";
        EXPECT_LT(high.y, claw.Find("head")->WorldPosition().y) << "under the head";
    }
    EXPECT_GT(checked, 10) << "it rides all the way up";
}

TEST_F(MinimartTest, TheArrowsStepAlongTheShelvesAndStopAtTheEnds)
{
    OpenShop();
    ScrollView& scroll = Shop().Scroll();
    // Just short of the left end, a step left must not move the shelves at all: the tolerance of
    // 0.001 tells 0.005 from 0.
    scroll.SetNormalizedX(0.005f);
    Step(2);
    Shop().OnClickLeftBtn();
    StepSeconds(0.6f);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 0.005f, 1e-3f);
    // Near the right end the step is cut short, so the shelves stop at 1 and not beyond it.
    scroll.SetNormalizedX(0.95f);
    Shop().OnClickRightBtn();
    StepSeconds(0.6f);
    EXPECT_NEAR(scroll.NormalizedPosition().x, 1, 1e-3f);

    // The arrow that can go no further fades; the other shows whole.
    const auto alpha = [&](const char* arrow) { return Shop().GetNode().Find(arrow)->Get<Image>()->Alpha(); };
    EXPECT_FALSE(HasTarget("rightArr"));
    EXPECT_LT(alpha("rightArr"), 0.5f);
    EXPECT_EQ(alpha("leftArr"), 1);
}

// Wherever the arrows stop the shelves, on every shape, no arrow covers a product or its price.
TEST_F(MinimartTest, NoArrowStopHidesAProductOrItsPrice)
{
    // The corners are sorted because a mirrored node maps its local minimum to the larger world
    // coordinate. Left unsorted, such a rectangle would make the overlap test give wrong answers.
    const auto worldRect = [](Node& node) {
        const Rect local = node.AsBox()->LocalRect();
        const Vec2 a = node.ToWorld().Point(local.min);
        const Vec2 b = node.ToWorld().Point(local.max);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    // Strict comparisons let edges touch: spans 0 to 10 and 10 to 20 do not overlap, as 10 < 10 is
    // false.
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The explicit std::pair in the first element gives the braced list its type; the other
    // elements convert to it.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}, {600, 800}, {450, 1050}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // Restart rebuilds the game at the new size and keeps the preferences, so OpenShop works
        // again without seeding them.
        Restart({.width = width, .height = height});
        OpenShop();
        Node& screen = Shop().GetNode();
        // Each stop is checked before the loop decides whether to go on, so the first and the last
        // positions are both covered. The position check after the loop shows that it ended at the
        // far end and did not just run out of its ten stops.
        for (int stop = 0; stop < 10; ++stop) {
            SCOPED_TRACE(stop);
            for (const char* arrow : {"leftArr", "rightArr"}) {
                const Rect covered = worldRect(*screen.Find(arrow));
                for (const Ref<MinimartShelves>& unit : Shop().Shelves())
                    for (const Ref<MinimartShelvesRow>& row : unit->Rows())
                        for (const Ref<MinimartItem>& item : row->Items()) {
                            const Ref<Node> tag = item->GetNode().Find("tagHolder/priceTag");
                            // Hidden tags and icons still have a rectangle, so only those shown
                            // are compared; otherwise an invisible one could fail the test.
                            if (tag->IsActiveInTree()) {
                                EXPECT_FALSE(overlaps(covered, worldRect(*tag)))
                                    << arrow << " over " << item->myData.name << "'s price";
                            }
                            for (const Ref<Image>& icon : item->Icons())
                                if (icon->GetNode().IsActiveInTree()) {
                                    EXPECT_FALSE(overlaps(covered, worldRect(icon->GetNode())))
                                        << arrow << " over " << item->myData.name;
                                }
                        }
            }
            if (!HasTarget("rightArr"))
                break;
            Tap("rightArr");
            StepSeconds(0.6f);
        }
        EXPECT_GT(Shop().Scroll().NormalizedPosition().x, 0.99f);
    }
}

TEST_F(MinimartTest, DraggingTheShelvesScrollsThemAndSwingsTheCart)
{
    OpenShop();
    const Box& cart = *Shop().GetNode().Find("cart/backCart")->AsBox();
    Down({450, 450});
    Step(2);
    Slide({150, 450}, 0.1f);
    // The finger is still down here, so the cart is measured in mid-swing. After the release it
    // has to come to rest at exactly 0.
    Step(6);
    EXPECT_GT(Shop().Scroll().NormalizedPosition().x, 0.01f);
    EXPECT_LT(cart.AnchoredPosition().x, 0) << "the cart leans away from the way the shelves go";
    Up();
    StepSeconds(2);
    EXPECT_EQ(cart.AnchoredPosition().x, 0);
}

// Shelves and cart grow with the height left to them, up to a fifth, and a taller screen lifts them off the floor.
TEST_F(MinimartTest, TheShelvesFitTheScreenHeight)
{
    // The expected scale and bottom padding for each height. 1200 is 1.25 times 960, but the scale
    // stops at 1.2.
    struct Case {
        int height;
        float mul;
        float inset;
    };
    for (const Case& c : {Case{960, 1, 0}, Case{1200, 1.2f, 150}}) {
        SCOPED_TRACE(c.height);
        Restart({.height = c.height});
        OpenShop();
        EXPECT_FLOAT_EQ(MinimartScreen::GetMulValue(), c.mul);
        EXPECT_EQ(Shop().Scroll().content->Get<RowLayout>()->padding.bottom, c.inset);
        EXPECT_FLOAT_EQ(Shop().GetNode().Find("cart/frontCart")->Scale().x, c.mul);
        EXPECT_EQ(Shop().GetNode().Find("cart/inCart")->AsBox()->AnchoredPosition(), Vec2(0, 269));
        // The amount taken off is the same at both heights and is not scaled, so the extra height
        // goes to the shelves.
        EXPECT_EQ(Shop().Scroll().GetBox().Size().y, Ui().UI_Height - 675) << "what the top bar and counter leave";
        EXPECT_EQ(Shop().GetNode().Find("lDoor")->AsBox()->Size(), Vec2(1500, Ui().UI_Height));
    }
}

// The buttons on the counter grow with the shelves, and from the plainest screen to the tallest they stay under the
// units' feet, where the shelves do not rise with the screen until their scale has reached its cap.
TEST_F(MinimartTest, TheCountersButtonsStayUnderTheShelves)
{
    const auto bottom = [](Node& node) {
        const Rect local = node.AsBox()->LocalRect();
        return std::min(node.ToWorld().Point(local.min).y, node.ToWorld().Point(local.max).y);
    };
    const auto top = [](Node& node) {
        const Rect local = node.AsBox()->LocalRect();
        return std::max(node.ToWorld().Point(local.min).y, node.ToWorld().Point(local.max).y);
    };
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1080}, {540, 1140}, {720, 960}, {450, 1050}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Restart({.width = width, .height = height});
        OpenShop();
        // The lowest foot among the active units is kept, so one comparison for each button covers
        // them all. Starting from the largest float lets the first unit replace it.
        float feet = std::numeric_limits<float>::max();
        for (const Ref<MinimartShelves>& unit : Shop().Shelves())
            if (unit->IsNodeActive())
                feet = std::min(feet, bottom(*unit->GetNode().Find("bg")));
        for (const std::string_view name : {"phoneBtn", "cartBtn", "confirmHolder/confirmBtn"})
            EXPECT_LT(top(*Shop().GetNode().Find(name)), feet) << name;
    }
}

// A stack climbs a little with each icon on the shelves, piles straight up in the freezer, and the sundae's two
// glasses stand side by side.
TEST_F(MinimartTest, EachStackStandsAsItsShelfHasIt)
{
    OpenShop();
    const auto icons = [](const MinimartItem& item) {
        std::vector<Vec2> places;
        for (const Ref<Image>& icon : item.Icons())
            places.push_back(icon->GetBox().AnchoredPosition());
        return places;
    };
    // Finds a product by its name, so the test does not depend on where it is stocked. When it is
    // absent the failure is recorded and the first item returned, since a reference has to refer
    // to something.
    const auto named = [&](std::string_view name) -> const MinimartItem& {
        for (const Ref<MinimartShelves>& unit : Shop().Shelves())
            for (const Ref<MinimartShelvesRow>& row : unit->Rows())
                for (const Ref<MinimartItem>& item : row->Items())
                    if (item->IsNodeActive() && item->myData.name == name)
                        return *item;
        ADD_FAILURE() << "no " << name;
        return *Shop().Shelves()[0]->Rows()[0]->Items()[0];
    };

    const MinimartItem& chips = named("Potato-Chips");
    const float h = chips.Icons().front()->GetBox().Size().y;
    ASSERT_LE(h, 225) << "a bag is short enough to climb by its height";
    // The climb is proportional to the icon's height: the first icon sits at 0, and the third is
    // twice as far up as the second.
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(icons(chips)[j].y, h * MinimartItem::INCREASE_POS_Y * static_cast<float>(j), 0.01f);
    EXPECT_GT(icons(chips)[2].x, icons(chips)[1].x);

    // The freezer uses a fixed step instead: 0, 28 and 56, with no sideways shift.
    const std::vector<Vec2> tubs = icons(named("Mochi-Ice"));
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(tubs[j], Vec2(0, 28.0f * static_cast<float>(j)));

    const std::vector<Vec2> sundaes = icons(named("Classic-Sundae"));
    ASSERT_EQ(sundaes.size(), 2);
    EXPECT_EQ(sundaes[0], Vec2(0));
    EXPECT_EQ(sundaes[1].y, 0);
    EXPECT_GT(sundaes[1].x, 0);
}

TEST_F(MinimartTest, LeavingGoesHomeAndPaysNothing)
{
    OpenShop();
    Buy(Product(0, 0, 0));
    const int before = Db().wallet.GetMoney();
    Tap("btnBack");
    Until("okBtn");
    StepSeconds(0.5f);
    Tap("okBtn");
    // The reference turning null shows that the shop is gone, not merely hidden as it is behind
    // the purchase screen.
    Until([] { return !Ui().minimartScr; });
    GoHome();
    EXPECT_EQ(Db().wallet.GetMoney(), before);
}

TEST_F(MinimartTest, TheListOfShelvesShowsTheFirstFourOrNone)
{
    OpenShop();
    // The list is built from its template under the open shop and destroyed at the end of the
    // test. Init comes before the cells are looked at, with two frames in between.
    const Ref<MinimartShelvesList> shelves =
        Content::Load<Template>("Minimart/ShelvesList")->Instantiate<MinimartShelvesList>(&Shop().GetNode());
    shelves->Init();
    Step(2);
    EXPECT_EQ(shelves->CellCount(), MinimartShelvesList::SHOWN_SHELVES);
    // Cells scale with the shelves: 1266 at scale 1, and 1519.2 at the cap of 1.2.
    EXPECT_EQ(shelves->CellSize(2), 1266 * MinimartScreen::GetMulValue());
    const Ref<MinimartShelves> first = shelves->GetNode().GetInChildren<MinimartShelves>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetNode().Name(), "Cell 0");
    EXPECT_TRUE(first->IsNodeActive());
    shelves->LoadNothing();
    EXPECT_EQ(shelves->CellCount(), 0);
    shelves->GetNode().Destroy();
}

} // namespace
