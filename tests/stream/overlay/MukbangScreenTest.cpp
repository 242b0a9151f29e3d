/*
 * Checks the overlay shown during a stream: donations, chat, the reward gift, the row of avatars
 * and the hand that guides the player. Most tests spawn the overlay without playing a dish, open
 * it in one mode and feed it directly; the last one lets the bot play a main stream. The donation
 * tests keep a running sum of what was promised and compare it with the wallet, so a payment that
 * is lost or made twice shows up. They run in three modes, each with and without gifts.
 */
#include "stream/overlay/MukbangScreen.h"

#include "StreamTest.h"
#include "engine/scene/Box.h"
#include "stream/eating/EatingTable.h"
#include "stream/eating/FoodDriver.h"
#include "stream/overlay/ViewerAvatarInStream.h"
#include "stream/overlay/ViewerAvatarRow.h"
#include "ui/spawner/UISpawner.h"

#include <fmt/format.h>

#include <set>

using namespace CoreUI;

namespace {

// The overlay alone, over a bare table.
class OverlayTest : public StreamTest {
protected:
    // The gift settings are written by GoHome before the overlay exists. Spawning need not be done
    // when the call returns, so mukbangScr is awaited before Show uses it.
    void GoLive(MukbangInMode mode, bool withGifts)
    {
        GoHome(withGifts);
        Spawner().Spawn(Ui().mukbangScr, {});
        Until([] { return static_cast<bool>(Ui().mukbangScr); });
        Spawner().ReleaseAllScreen();
        Show(mode);
    }

    // The mode is stored in Ui() before the overlay is told, and both stages run back to back,
    // without a transition between them. It also brings back an overlay that was switched off.
    static void Show(MukbangInMode mode)
    {
        Ui().mukbangInMode = mode;
        Overlay().Show(mode);
        Overlay().ShowWhenDoneTransition(mode);
    }

    // There is no check for null, so call this only while the screen exists: after GoLive, or once
    // the bot has reached it.
    static MukbangScreen& Overlay() { return *Ui().mukbangScr; }
};

struct Setting {
    MukbangInMode mode;
    bool withGifts;
};

// GoogleTest finds this by argument type and uses it to print the parameter, for example
// "DiningWithGifts". The names are indexed by the enum's value, so they must keep its order.
void PrintTo(const Setting& setting, std::ostream* out)
{
    constexpr const char* MODES[] = {"Main", "Dining", "Minimart"};
    *out << MODES[static_cast<int>(setting.mode)] << (setting.withGifts ? "WithGifts" : "");
}

class DonationsTest : public OverlayTest, public testing::WithParamInterface<Setting> {
protected:
    void SetUp() override { GoLive(GetParam().mode, GetParam().withGifts); }

    // Gives what they add up to.
    static int FinishFoods(int count, float delay = 0)
    {
        // A main dish pays a fixed 100 and ignores the delay; elsewhere the i-th pays 10 * i.
        // Three foods thus make 300 in the main mode and 10 + 20 + 30 = 60 in the others.
        int sum = 0;
        for (int i = 1; i <= count; ++i) {
            const bool isMain = GetParam().mode == MukbangInMode::MainGamePlay;
            if (isMain)
                Overlay().ReceiveMainFoodDonation();
            else
                Overlay().ReceiveDonation(10 * i, delay);
            sum += isMain ? 100 : 10 * i;
        }
        return sum;
    }
};

INSTANTIATE_TEST_SUITE_P(EveryMode, DonationsTest,
                         testing::Values(Setting{MukbangInMode::MainGamePlay, false},
                                         Setting{MukbangInMode::MainGamePlay, true},
                                         Setting{MukbangInMode::Dining, false}, Setting{MukbangInMode::Dining, true},
                                         Setting{MukbangInMode::MiniMart, false},
                                         Setting{MukbangInMode::MiniMart, true}));

} // namespace

TEST_P(DonationsTest, MoreAtOnceThanThereAreViewersAreAllPaidDuringTheStream)
{
    int promised = 0;
    for (int wave = 0; wave < 2; ++wave) {
        // The second wave comes after the first is fully paid, so viewers who have already donated
        // must be able to do so again. Over both waves the sum is 2400 in the main mode and 1560
        // in the others.
        promised += FinishFoods(12);
        Until([&] { return Money() == promised; }, 60);
        StepSeconds(5);
    }
    // 24 donations have come in, but fewer than 15 cells may exist, so cells have to be reused or
    // removed. Hiding the overlay afterwards must not pay anything again.
    EXPECT_LT(Scene::FindAll<CommentInStream>().size(), 15u);
    Overlay().SetNodeActive(false);
    StepSeconds(3);
    EXPECT_EQ(Money(), promised);
}

TEST_P(DonationsTest, EachIsPaidOnceWheneverTheStreamEnds)
{
    int promised = 0;
    // Twenty rounds end the stream 0, 13, 26 and so on up to 247 frames after the donations, to
    // catch them at different stages. Each round also donates once while the overlay is off, which
    // must be paid as well.
    for (int frames = 0; frames < 260; frames += 13) {
        promised += FinishFoods(3, 0.3f);
        Step(frames);
        Overlay().SetNodeActive(false);
        promised += FinishFoods(1);
        StepSeconds(3);
        ASSERT_EQ(Money(), promised) << "after " << frames << " frames";
        Show(GetParam().mode);
    }
    promised += FinishFoods(2);
    // From here the overlay is gone, so the last two donations have to be paid without it.
    Spawner().ReleaseScreen(Overlay().GetNode());
    StepSeconds(3);
    EXPECT_EQ(Money(), promised);
}

TEST_P(DonationsTest, QuittingPaysThoseThatWaitShowOrFly)
{
    // Leaves donations at different stages: three have had 1.4 s, one is two frames old, and one
    // is given a delay of 0.75 s, which the main mode ignores. After Restart the saved balance is
    // read straight from Prefs.
    int promised = FinishFoods(3);
    StepSeconds(1.4f);
    promised += FinishFoods(1);
    promised += FinishFoods(1, 0.75f);
    Step(2);
    Restart();
    EXPECT_EQ(Prefs::GetInt(CONFIG::KEY_MONEY, 0), promised);
}

TEST_F(OverlayTest, ThePhonePaysOneFoodAfterAnother)
{
    GoLive(MukbangInMode::MainGamePlay, false);
    for (int i = 0; i < 3; ++i)
        Overlay().ReceiveMainFoodDonation();
    // Each balance has to be seen in turn, more than a second after the one before. Two foods paid
    // together would skip a value, and the wait for it would fail.
    for (const int balance : {100, 200, 300})
        EXPECT_GT(TimeUntil([=] { return Money() == balance; }), 1);
}

TEST_F(OverlayTest, QueuedDonationsShowInOrderOneAtATime)
{
    GoLive(MukbangInMode::Dining, true);
    // The amounts are not sorted, so order of arrival cannot be mistaken for order of size.
    for (const int amount : {70, 30, 50})
        Overlay().ReceiveDonation(amount);
    for (const std::string amount : {"70", "30", "50"}) {
        Until([&] { return std::ranges::count(Texts(), "Has donated you " + amount) == 1; }, 3);
        EXPECT_EQ(Comments(TypeCommentOwner::DonateViewer).size(), 1u);
    }
}

TEST_F(OverlayTest, DiningWithoutGiftsShowsOnlyDonationsAndStacksThem)
{
    GoLive(MukbangInMode::Dining, false);
    for (const int amount : {70, 30, 50}) {
        Overlay().ReceiveDonation(amount);
        Step(3);
    }
    StepSeconds(3);
    std::vector<float> heights;
    for (const auto& cell : Scene::FindAll<CommentInStream>())
        heights.push_back(cell->GetBox().AnchoredPosition().y);
    // Exactly three cells, 120 apart, also proves that no viewer's chat is among them. The order
    // is left open because FindAll need not return them from top to bottom.
    EXPECT_THAT(heights, testing::UnorderedElementsAre(0, -120, -240));
    StepSeconds(1);
    EXPECT_FALSE(IsActive("CommentInStream"));
}

TEST_F(OverlayTest, TheChatNeverRunsDryNorShowsAViewerTwice)
{
    GoLive(MukbangInMode::MainGamePlay, false);
    // The long wait comes first so that a chat with a limited stock of messages would have run out
    // before the watching starts.
    StepSeconds(90);
    std::set<std::string> messages;
    Watch(20, [&] {
        const auto comments = Comments(TypeCommentOwner::Viewer);
        // The avatar stands for the viewer: two comments with the same face make the set smaller
        // than the list.
        std::set<Asset<Sprite>> faces;
        for (const Comment& comment : comments) {
            faces.insert(comment.avatarSpr);
            messages.insert(comment.message);
        }
        ASSERT_EQ(faces.size(), comments.size());
    });
    EXPECT_GT(messages.size(), 8u);
    EXPECT_LE(Scene::FindAll<CommentInStream>().size(), 4u);
}

struct ChatShape {
    int width, height;
    std::size_t lines;
};

class ChatShapesTest : public OverlayTest, public testing::WithParamInterface<ChatShape> {};

TEST_P(ChatShapesTest, TheMainChatKeepsItsThreeLinesAndFewerWhereTheTableStandsLarger)
{
    Restart({.width = GetParam().width, .height = GetParam().height});
    GoLive(MukbangInMode::MainGamePlay, false);
    // Keeps the highest count seen in 40 s and compares it for equality, so the chat must reach
    // its number of lines as well as not exceed it. Screens of 3:4, such as 720x960, get two
    // lines; the narrower ones get three.
    std::size_t most = 0;
    Watch(40, [&most] { most = std::max(most, Comments(TypeCommentOwner::Viewer).size()); });
    EXPECT_EQ(most, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ChatShapesTest,
                         testing::Values(ChatShape{540, 960, 3}, ChatShape{540, 1200, 3}, ChatShape{450, 1050, 3},
                                         ChatShape{720, 960, 2}, ChatShape{600, 800, 2}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

TEST_F(OverlayTest, AFulfilledRequestIsPaidFromItsCardBeforeTheGiftComes)
{
    GoLive(MukbangInMode::MainGamePlay, true);
    // The request is drawn and marked as done before Show, which then has to pay it. When the gift
    // appears, after more than 2.8 s, the 800 are in the wallet, the card is gone and the request
    // no longer counts as done, so it cannot be paid again.
    Db().progress.SetListGpInThisPlayTime();
    Db().requests.RandomOptionToRequest();
    Db().requests.curDonatedMission.isDoneMission = true;
    Show(MukbangInMode::MainGamePlay);
    EXPECT_GT(TimeUntil([this] { return HasTarget("btnClaimByAds"); }), 2.8f);
    EXPECT_EQ(Money(), 800);
    EXPECT_FALSE(IsActive("Donation"));
    EXPECT_FALSE(Db().requests.CheckIsDoneDonatedMission());
}

TEST_F(OverlayTest, TheGiftPaysOnceAShowingAndOnlyForAWholeAd)
{
    GoLive(MukbangInMode::MiniMart, true);
    Until("btnClaimByAds");
    Tap("btnClaimByAds");
    Until("btnCloseAd");
    // Closing the ad as soon as the button appears earns nothing: the gift returns within a
    // second, stays its 5 s, and comes again after 4 + 1.5 = 5.5 s with the wallet still at 0.
    Tap("btnCloseAd");
    Until("btnClaimByAds", 1);
    EXPECT_NEAR(TimeUntil([this] { return !HasTarget("btnClaimByAds"); }), 5, 0.3f);
    EXPECT_NEAR(TimeUntil([this] { return HasTarget("btnClaimByAds"); }), GIFT_INTERVAL + 1.5f, 0.2f);
    EXPECT_EQ(Money(), 0);

    WatchAd();
    EXPECT_GT(TimeUntil([this] { return HasTarget("btnClaimByAds"); }), GIFT_INTERVAL + 1.5f);
    EXPECT_EQ(Money(), 500);
}

TEST_F(OverlayTest, AFilledAvatarRowKeepsItsLength)
{
    GoLive(MukbangInMode::MainGamePlay, false);
    Scene::Find<ViewerAvatarRow>()->ShowInitViewersAvatar();
    StepSeconds(60);
    EXPECT_EQ(Scene::FindAll<ViewerAvatarInStream>().size(), 4u);
}

TEST_F(OverlayTest, TheHandShowsToAnIdlePlayerUntilTheStreamerEatsAndNotAfterTheLastFood)
{
    Bot bot(*this);
    bot.StartPlay(PlayMode::Main);
    bot.PlayOn("MukbangScreen");
    EXPECT_NEAR(TimeUntil([] { return Overlay().CheckIsInSwipeFoodGuide(); }), 2, 0.3f);

    bot.PlayOn([] { return Eating().HasEatenAll(); });
    // Four seconds is twice the idle time after which the hand appeared before, so a guide that
    // was still running would show up here.
    Watch(4, [] { ASSERT_FALSE(Overlay().CheckIsInSwipeFoodGuide()); });
    EXPECT_FALSE(Scene::Find<FoodDriver>()->canReceiveClickEvent);
}
