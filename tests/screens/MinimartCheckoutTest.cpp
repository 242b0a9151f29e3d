/*
 * Drives the minimart checkout with a finger, from a cart handed to the screen up to the stream
 * that eats what was bought. Products are dragged to the scanner, then the card is pushed into the
 * reader, and then the receipt is signed by holding a finger on it; a step has to be finished
 * before the next can be reached. The fixture's helpers perform one such step each and wait for
 * its animation, so the tests can be read as a sequence of them. The checks follow the bill, the
 * wallet, the positions of the products and the card, and the pen's sound.
 */
#include "core/data/DataBaseManager.h"
#include "core/data/tables/MinimartData.h"
#include "core/sound/SoundManager.h"
#include "engine/scene/Box.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"
#include "pilot/bot/Bot.h"
#include "screens/minimart/MinimartPayment.h"
#include "screens/minimart/MinimartPurchaseItems.h"
#include "screens/minimart/MinimartPurchaseScreen.h"
#include "stream/eating/MinimartMukbangGameplay.h"
#include "support/GameTest.h"
#include "ui/effects/RotationEffects.h"
#include "ui/flow/UIManager.h"

using namespace CoreUI;

namespace {

// The fourth value is the price the bill adds up. The cart A, B, A, C, B used below therefore
// costs 80 + 70 + 80 + 220 + 70 = 520.
const MinimartItemData A{0, "Potato-Chips", 3, 80, 0};
const MinimartItemData B{1, "Lemon-Soda", 3, 70, 1};
const MinimartItemData C{3, "Cup-Ramen", 3, 220, 2};

// The checkout with a cart handed over by the shop, paid for with the finger.
class MinimartCheckoutTest : public GameTest {
protected:
    void OpenCheckout(const std::vector<MinimartItemData>& cart)
    {
        // IsPaid and several tests compare with this 5000, so it has to change together with them.
        Prefs::SetInt(CONFIG::KEY_MONEY, 5000);
        GoHome();
        Ui().screens.SpawnMinimartPurchaseScreen(cart);
        // The screen is created some time after the call, so the reference is tested before it is
        // followed.
        Until([] { return Ui().minimartPurScr && Ui().minimartPurScr->IsActive(); });
        Step(2);
    }

    static MinimartPurchaseScreen& Checkout() { return *Ui().minimartPurScr; }
    // The index is the product's place in the cart; at() throws for one that does not exist.
    static MinimartPuchaseItem& Slot(int index) { return *Checkout().CounterItems().at(index); }
    static Vec2 Scanner() { return Ui().minimartPurScr->GetNode().Find("scanner")->WorldPosition(); }
    static std::vector<int> Wobbling()
    {
        std::vector<int> wobbling;
        // A product counts when its slot is still active and its rotation effect is switched on;
        // the result lists indexes in cart order.
        for (int i = 0; i < std::ssize(Checkout().CounterItems()); ++i)
            if (Slot(i).IsActive() && Slot(i).GetNode().Get<AutoRotatingZ>()->IsEnabled())
                wobbling.push_back(i);
        return wobbling;
    }

    // Picks a product up and carries it so that it comes to rest `offset` (in world units) from the scanner.
    void Carry(int index, Vec2 offset = Vec2(0), bool letGo = true)
    {
        Bot bot(*this);
        bot.Press(Slot(index).GetNode().WorldPosition());
        Step(2);
        // A product need not be centred on the finger. The gap is measured after the press and
        // subtracted from the goal, so the product and not the finger ends at the scanner. If it
        // hangs 0.2 to the right, the finger stops 0.2 further left.
        const Vec2 held = Slot(index).GetNode().WorldPosition() - Pointer::WorldPosition();
        bot.Slide(Scanner() + offset - held, 0.25f);
        Step(2);
        if (letGo) {
            bot.Release();
            // Gives a product that did not scan the time to return to its place.
            StepSeconds(0.1f);
        }
    }

    void ScanAll(const std::vector<int>& order)
    {
        for (const int index : order) {
            Carry(index);
            // The pause lets one scan finish before the next product is picked up.
            StepSeconds(0.9f);
        }
    }

    Vec2 CardPixel() const { return Bot::Pixel(Ui().minimartPurScr->GetNode().Find("payment/card")->WorldPosition()); }

    void SwipeCard(float pixels)
    {
        const Vec2 from = CardPixel();
        Down(from);
        Step(2);
        // Moves towards smaller pixel y. The steps before and after the slide let the game see the
        // finger resting at both ends.
        Slide(from - Vec2(0, pixels), 0.25f);
        Step(2);
        Up();
        StepSeconds(0.4f);
    }

    // Holds a finger on the receipt for so many steps of the signature.
    void HoldReceipt(float seconds)
    {
        // The place is read when the finger goes down, so the receipt should have stopped moving
        // by then.
        const Vec2 receipt = Bot::Pixel(Ui().minimartPurScr->GetNode().Find("payment/receipt")->WorldPosition());
        Down(receipt);
        StepSeconds(seconds);
        Up();
        Step(2);
    }

    void PayAndReachReceipt()
    {
        SwipeCard(300);
        Until([] { return Checkout().GetNode().Find("payment/receipt")->IsActiveInTree(); });
        // Lets the receipt come to rest, so that HoldReceipt aims at its final place.
        StepSeconds(0.7f);
    }

    static bool IsPaid()
    {
        // Two signs are needed: the closing speech is on screen and the wallet has lost something.
        return Checkout().GetNode().Find("speech")->IsActiveInTree() && Db().wallet.GetMoney() < 5000;
    }
};

TEST(MinimartBill, NamesLoseTheirVariantAndDashes)
{
    // The underscore goes together with the one character after it, and dashes become spaces. That
    // is why Milk_Drink loses its D and keeps the rest.
    EXPECT_EQ(MinimartBillItem::BillName("Choco-Pie_B"), "Choco Pie");
    EXPECT_EQ(MinimartBillItem::BillName("Milk_Drink"), "Milkrink");
    EXPECT_EQ(MinimartBillItem::BillName("Cup-Ramen"), "Cup Ramen");
}

TEST_F(MinimartCheckoutTest, TheBillMergesByNameAndTheStreamEatsInTheOrderOfFirstScan)
{
    OpenCheckout({A, B, A, C, B});
    // The products pass in the order B, A, A, C, B. The last B joins the first line, so the bill
    // reads B twice, A twice and C once, and comes to 520.
    ScanAll({1, 0, 2, 3, 4});
    ASSERT_EQ(Checkout().BillLines().size(), 3);
    EXPECT_EQ(Checkout().BillLines()[0].name, B.name);
    EXPECT_EQ(Checkout().BillLines()[1].name, A.name);
    EXPECT_EQ(Checkout().BillLines()[2].name, C.name);
    EXPECT_THAT(Checkout().BillAmounts(), testing::ElementsAre(2, 2, 1));
    EXPECT_EQ(Checkout().BillTotal(), 2 * 70 + 2 * 80 + 220);

    PayAndReachReceipt();
    // Longer than the ten steps of a tenth of a second that a signature takes.
    HoldReceipt(1.3f);
    StepSeconds(0.6f);
    EXPECT_EQ(Db().wallet.GetMoney(), 5000 - 520) << "exactly the bill";
    Until([] { return Ui().minimartMukbang && Ui().minimartMukbang->IsActive(); });
    std::vector<std::string> eaten;
    // The stream gets the lines unrolled by their amounts, so both B come first although the
    // second was scanned last.
    for (const MinimartItemData& item : Ui().minimartMukbang->Items())
        eaten.push_back(item.name);
    EXPECT_THAT(eaten, testing::ElementsAre(B.name, B.name, A.name, A.name, C.name));
}

TEST_F(MinimartCheckoutTest, OnlyTheLastUnscannedProductWobbles)
{
    OpenCheckout({A, B, A, C, B});
    // The last product in the cart is marked first, and the mark moves to the one before it when
    // that is scanned.
    EXPECT_THAT(Wobbling(), testing::ElementsAre(4));
    ScanAll({4});
    EXPECT_THAT(Wobbling(), testing::ElementsAre(3));
    ScanAll({0, 1, 2, 3});
    EXPECT_THAT(Wobbling(), testing::IsEmpty());
}

TEST_F(MinimartCheckoutTest, AProductScansOnlyAfterARealDragAndCloseToTheScanner)
{
    OpenCheckout({A, B, A, C, B});
    // Remembered before the drag, so the return can be compared with the exact starting place.
    const Vec2 rest = Slot(0).GetBox().AnchoredPosition();
    // Far from the scanner, and let go: back on the counter.
    Carry(0, {0, -3});
    EXPECT_FALSE(Slot(0).isComplete);
    EXPECT_EQ(Slot(0).GetBox().AnchoredPosition(), rest);

    // A wiggle under the finger is not a drag.
    Bot bot(*this);
    bot.Press(Slot(1).GetNode().WorldPosition());
    Step(2);
    // One pixel of movement, far too little for a drag.
    Move(Bot::Pixel(Pointer::WorldPosition()) + Vec2(1, 0));
    Step(3);
    EXPECT_FALSE(Slot(1).isComplete);
    bot.Release();
    StepSeconds(0.1f);

    Carry(0);
    EXPECT_TRUE(Slot(0).isComplete) << "carried to the scanner, it scans";
    // A single line shows that neither the refused drag nor the wiggle had reached the bill, and
    // that a refused product can be tried again.
    EXPECT_EQ(Checkout().BillLines().size(), 1);
}

TEST_F(MinimartCheckoutTest, TheCardSpringsBackUnlessPushedIntoTheReader)
{
    OpenCheckout({A, B, A, C, B});
    ScanAll({0, 1, 2, 3, 4});
    // Lets the payment step take its place after the last scan, before the card is touched.
    StepSeconds(0.6f);
    Box& card = *Checkout().GetNode().Find("payment/card")->AsBox();
    // A push of 60 pixels is too short and the card has to return to its start; 300 pixels carry
    // it into the reader, where it stays.
    SwipeCard(60);
    EXPECT_EQ(card.AnchoredPosition(), MinimartPaymentCard::CARD_POS);
    EXPECT_FALSE(Checkout().GetNode().Find("payment/tick")->IsActiveInTree());
    SwipeCard(300);
    EXPECT_EQ(card.AnchoredPosition(), MinimartPaymentCard::CARD_COMPLETE_POS);
    EXPECT_TRUE(Checkout().GetNode().Find("payment/tick")->IsActiveInTree());
}

// What is being paid stays in sight while paying: nothing drawn after the bill's total, neither the dimming nor the
// reader, the card or the receipt, lies over it, on the shortest screens and on the tallest.
TEST_F(MinimartCheckoutTest, NothingCoversTheBillsTotalWhilePaying)
{
    // The world rectangle a node covers. The corners are sorted because a mirrored node would swap
    // its minimum and maximum.
    const auto seen = [](Node& node) {
        const Rect local = node.AsBox()->LocalRect();
        const Vec2 a = node.ToWorld().Point(local.min);
        const Vec2 b = node.ToWorld().Point(local.max);
        return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    };
    // Strict comparisons, so rectangles that merely share an edge do not count as overlapping.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // The names of the pictures that are drawn after the total, in tree order, and lie over it.
    const auto covering = [&](Node& screen) {
        Node& total = *screen.Find("bill/totalTxt");
        const Rect under = seen(total);
        std::vector<std::string> over;
        bool after = false;
        // The lambda receives itself as an argument because it cannot call itself by name. The
        // flag is shared by the whole walk, so once the total has been met it holds for all nodes
        // visited later.
        const auto walk = [&](const auto& self, Node& node) -> void {
            if (!node.IsActiveInTree())
                return;
            const Ref<Image> image = node.Get<Image>();
            // Pictures that are switched off or fully transparent hide nothing and are left out.
            if (after && image && image->IsEnabled() && image->GetColor().a > 0 && overlap(seen(node), under))
                over.push_back(node.Name());
            // Set after the node's own picture was tested, so the total never counts as covering
            // itself, while its children do count.
            after = after || &node == &total;
            for (int i = 0; i < node.ChildCount(); ++i)
                self(self, node.Child(i));
        };
        walk(walk, screen);
        return over;
    };
    // Height to width runs from 1.33 at 720x960 to 2.33 at 450x1050, with the trace naming the
    // size in a failure.
    for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {720, 960}, {450, 1050}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Restart({.width = width, .height = height});
        OpenCheckout({A, B, A, C, B});
        ScanAll({0, 1, 2, 3, 4});
        StepSeconds(0.6f);
        Node& screen = Checkout().GetNode();
        // An empty list of covering pictures proves something only if the payment is really on
        // screen.
        ASSERT_TRUE(screen.Find("payment/card")->IsActiveInTree());
        EXPECT_THAT(covering(screen), testing::IsEmpty()) << "at the card reader";
        PayAndReachReceipt();
        EXPECT_THAT(covering(screen), testing::IsEmpty()) << "at the receipt";
    }
}

TEST_F(MinimartCheckoutTest, TheSignatureTakesExactlyTenHoldingStepsInAnyNumberOfGoes)
{
    OpenCheckout({A, B, A, C, B});
    ScanAll({0, 1, 2, 3, 4});
    PayAndReachReceipt();
    // Three holds of 0.3 s give about nine steps, so the lifted finger has to pause the signature
    // without losing what was done.
    for (int go = 0; go < 3; ++go) {
        HoldReceipt(0.3f);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(Db().wallet.GetMoney(), 5000) << "nine steps or so are not a signature";
    // Enough for the one step still missing, after which the bill is taken.
    HoldReceipt(0.15f);
    StepSeconds(1);
    EXPECT_TRUE(IsPaid());
    EXPECT_EQ(Db().wallet.GetMoney(), 5000 - Checkout().BillTotal());
}

TEST_F(MinimartCheckoutTest, AFingerHeldFromTheStartSignsInTenSteps)
{
    OpenCheckout({A, B, A, C, B});
    ScanAll({0, 1, 2, 3, 4});
    SwipeCard(300);
    const Ref<MinimartSigning> signing = Checkout().GetNode().Find("payment/receipt")->Get<MinimartSigning>();
    // The finger goes down only once the signature is running, so that the measured time does not
    // include the receipt's arrival.
    Until([&] { return signing->isPlaying; });
    Down(Bot::Pixel(signing->GetNode().WorldPosition()));
    int frames = 0;
    // The comma expression counts a frame and yields false, so the wait goes on until the money is
    // taken.
    Until([&] { return Db().wallet.GetMoney() < 5000 || (++frames, false); });
    Up();
    // The first step starts before the finger lands; then ten holding steps of a tenth and the pen's last half second.
    // An eleventh holding step would be a tenth more.
    EXPECT_NEAR(static_cast<float>(frames) / FRAMES_PER_SECOND, 1.6f, 0.05f);
}

TEST_F(MinimartCheckoutTest, LeavingMidSignatureTakesNothingAndSilencesThePen)
{
    OpenCheckout({A, B, A, C, B});
    ScanAll({0, 1, 2, 3, 4});
    PayAndReachReceipt();
    HoldReceipt(0.3f);
    // The leading colons reach the game's sound manager; without them the name would mean the
    // fixture's own list of sounds.
    EXPECT_TRUE(::Sounds().CheckPlayingSound("Signature")) << "paused under a lifted finger";
    Tap("btnBack");
    Until("okBtn");
    StepSeconds(0.5f);
    Tap("okBtn");
    // Waits until the checkout has been released, not just hidden, before the pen's sound and the
    // wallet are checked.
    Until([] { return !Ui().minimartPurScr; });
    GoHome();
    EXPECT_FALSE(::Sounds().CheckPlayingSound("Signature"));
    EXPECT_EQ(Db().wallet.GetMoney(), 5000);
}

} // namespace
