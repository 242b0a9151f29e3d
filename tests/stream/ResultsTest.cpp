/*
 * Plays the end of a stream and checks what the player gets: a post, viewers, followers and money,
 * paid once. The fixture sets the mode, spawns the matching result screen and can wait until the
 * claims open; GoHome then carries the game through the claim and back. The tests read the outcome
 * from the database, since the wallet and the counters must agree with what the screen promised.
 * They also cover early quitting, hammering fingers, missing photos and unusual window shapes.
 */
#include "core/data/DataBaseManager.h"
#include "engine/render/Particles.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "screens/collection/CollectionScreen.h"
#include "screens/collection/PostInCollection.h"
#include "screens/home/HomeScreen.h"
#include "stream/results/LiveStreamEndedScreen.h"
#include "stream/results/WinScreen.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

#include <algorithm>
#include <fstream>

using namespace CoreUI;
using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Le;

namespace {

class ResultsTest : public GameTest {
protected:
    // As the end of a stream does it, up to the moment at which the claims open.
    Ref<ResultScreen> EndStream(MukbangInMode mode = MukbangInMode::MainGamePlay)
    {
        BeginResult(mode);
        Until("btnClaimMoneyNormal");
        return FindActive<ResultScreen>();
    }

    // The mode is set before the screen is spawned. MiniMart ends on a screen of its own and the
    // other modes on the win screen, but both are found as a ResultScreen, so callers need not
    // care which one they get.
    void BeginResult(MukbangInMode mode)
    {
        Ui().mukbangInMode = mode;
        const Action hideHome = [] { Ui().homeScr->SetNodeActive(false); };
        const Action open = [] { FindActive<ResultScreen>()->ShowWhenDoneTransition(); };
        if (mode == MukbangInMode::MiniMart)
            Ui().screens.SpawnLiveStreamEndedScreen(hideHome, open);
        else
            Ui().screens.SpawnWinScreen(hideHome, open);
    }

    static std::string PictureOn(const Component& card, std::string_view name)
    {
        return card.GetNode().Find(name)->Get<Image>()->GetSprite()->Path();
    }
};

TEST_F(ResultsTest, EveryModeMakesAPostAndPaysButOnlyAMainPlayCountsForTheDay)
{
    int post = 0;
    for (const auto mode : {MukbangInMode::MainGamePlay, MukbangInMode::Dining, MukbangInMode::MiniMart}) {
        SCOPED_TRACE(++post);
        GoHome();
        Channel& channel = Db().channel;
        const int audience = channel.NumberViewers();
        // Set to a value other than zero, so that the check below shows the end of the stream
        // clearing it.
        Db().requests.minusDonatedMoney = 800;
        Ui().photos.CapturePlayerMukbang({0, 0});
        EXPECT_EQ(PictureOn(*EndStream(mode), "characterPhoto"), "");
        EXPECT_EQ(Db().requests.minusDonatedMoney, 0);
        EXPECT_EQ(channel.NumberPosts.Get(), post);
        // This counter starts at 1 and grows with each mode: 2, 3, 4. The main play comes first in
        // the list, so the two values below it reach 2 in the first pass and must then stay there.
        EXPECT_EQ(Db().progress.CurrentPlayAllModesTimes.Get(), post + 1);
        EXPECT_EQ(Db().progress.CurrentPlayMainGpTimes.Get(), 2);
        EXPECT_EQ(Db().progress.DayOfPlayer.Get(), 2);
        EXPECT_THAT(channel.NumberViewers() - audience, AllOf(Ge(100), Le(299)));

        const int hearts = channel.GetNumberHeartsEachGamePlay(post);
        const int viewers = channel.GetNumberViewersEachGamePlay(post);
        EXPECT_THAT(hearts, AllOf(Ge(3500), Le(6000)));
        // MiniMart draws a viewer count of its own, while the other modes show the channel's
        // total.
        if (mode == MukbangInMode::MiniMart)
            EXPECT_THAT(viewers, AllOf(Ge(1000), Le(3000)));
        else
            EXPECT_EQ(viewers, channel.NumberViewers());
        StepSeconds(2);
        EXPECT_THAT(Texts(), IsSupersetOf({std::to_string(hearts), std::to_string(viewers)}));

        GoHome();
        // Going home claims the normal reward of 500, so the total after the passes is 500, 1000
        // and 1500. Followers grow by 6 from 2, giving 8, 14 and 20.
        EXPECT_EQ(Db().wallet.GetMoney(), 500 * post);
        EXPECT_EQ(channel.NumberFollowers.Get(), 2 + 6 * post);
    }

    std::string events;
    // Reading up to a zero character takes in the whole file, as its text contains none.
    std::getline(std::ifstream(DataFolder() + "/events.jsonl"), events, '\0');
    EXPECT_THAT(events, AllOf(HasSubstr("win_level_001"), HasSubstr("completed_level_3"), Not(HasSubstr("level_004"))));
}

TEST_F(ResultsTest, AnAdPaysItsMultipleOnlyWhenWatchedToTheEnd)
{
    const std::string gifts = DataFolder() + "/gifts.json";
    std::ofstream(gifts) << R"({"show_reward_gift_ingame": true})";
    // Without a configuration the ad pays six times 500, which is 3000; with gifts switched on it
    // pays five times, 2500.
    for (const auto& [config, multiple] : {std::pair{std::string(), 6}, {"file://" + gifts, 5}}) {
        SCOPED_TRACE(multiple);
        Restart({.remoteConfigUrl = config});
        GoHome();
        // The restart keeps the saved wallet, so the first pass's money has to be cleared before
        // the second.
        Db().wallet.SetMoney(0);
        EndStream();
        EXPECT_THAT(Texts(), IsSupersetOf({"x" + std::to_string(multiple), std::to_string(500 * multiple)}));

        Tap("btnClaimMoneyByAds");
        Until("btnCloseAd");
        Tap("btnCloseAd");
        StepSeconds(5);
        // An ad closed early pays nothing and leaves the claims open for another try.
        EXPECT_EQ(Db().wallet.GetMoney(), 0);
        EXPECT_TRUE(HasTarget("btnClaimMoneyNormal"));

        Tap("btnClaimMoneyByAds");
        GoHome();
        EXPECT_EQ(Db().wallet.GetMoney(), 500 * multiple);
    }
}

// Confetti and poppers are drawn before the claim buttons, so that they never hide what a button pays.
TEST_F(ResultsTest, TheConfettiFliesUnderTheClaimButtons)
{
    GoHome();
    const Ref<ResultScreen> screen = EndStream();
    const std::vector<Ref<Component>> inDrawingOrder = screen->GetNode().GetAllInChildren<Component>();
    // Gives a component's place in the drawing order, matched by address; a smaller number is
    // drawn earlier and so lies underneath.
    const auto at = [&](const Component& component) {
        return std::ranges::find_if(inDrawingOrder, [&](const Ref<Component>& c) { return c.Get() == &component; }) -
               inDrawingOrder.begin();
    };
    const Ref<Button> claim = screen->GetNode().Find("claims")->GetInChildren<Button>();
    ASSERT_TRUE(claim);
    int effects = 0;
    for (const Ref<Particles>& particles : screen->GetNode().GetAllInChildren<Particles>()) {
        EXPECT_LT(at(*particles), at(*claim)) << particles->GetNode().Name();
        ++effects;
    }
    // Without this the loop above would pass on a screen that has no effects.
    EXPECT_GE(effects, 3);
}

TEST_F(ResultsTest, AFingerThatHammersEverythingIsPaidOnce)
{
    GoHome();
    // The position is taken while home is still showing, because the result screen hides home and
    // the button with it.
    const Vec2 profile = TargetPosition("btnCollection");
    BeginResult(MukbangInMode::MainGamePlay);
    const Ref<WinScreen> screen = UntilActive<WinScreen>();
    // Taps the spot where the button lies whether or not it takes taps at that moment, as a
    // careless finger would.
    const auto tapOn = [&](std::string_view name) { Tap(Bot::Pixel(screen->GetNode().Find(name)->WorldPosition())); };

    // Ends when the screen closes, with 200 rounds as the limit. Once money has arrived, the last
    // tap goes for the ad's reward too, which must not be paid on top.
    for (int round = 0; round < 200 && screen->IsActive(); ++round) {
        Tap(profile);
        tapOn("btnClaimMoneyNormal");
        tapOn(Db().wallet.GetMoney() > 0 ? "btnClaimMoneyByAds" : "btnClaimMoneyNormal");
    }
    GoHome();
    EXPECT_EQ(Db().wallet.GetMoney(), 500);
    EXPECT_EQ(Db().channel.NumberPosts.Get(), 1);
    EXPECT_EQ(Db().channel.NumberFollowers.Get(), 8);
}

TEST_F(ResultsTest, QuittingWhileTheCoinsFlyKeepsTheReward)
{
    GoHome();
    EndStream();
    Tap("btnClaimMoneyNormal");
    // The game is cut off right after the tap, so the reward has to be saved before its animation
    // ends.
    Restart();
    GoHome();
    EXPECT_EQ(Db().wallet.GetMoney(), 500);
}

TEST_F(ResultsTest, ThePhotoLandsOnTheNewestTileAtEveryShape)
{
    // The shapes are paired with post counts from 13 up to just below the stored limit, so the
    // landing is tried on short and very long collections.
    for (const auto& [width, height, posts] :
         {std::tuple{540, 960, 13}, {540, 1200, 30}, {720, 960, 5000}, {540, 960, StoredInt::MAX_COUNT - 2}}) {
        SCOPED_TRACE(posts);
        Restart({.width = width, .height = height});
        // One less is stored because the stream's end adds the new post: 12 becomes 13, the id
        // expected on the tile.
        Prefs::SetInt(CONFIG::KEY_NUMBER_POSTS, posts - 1);
        GoHome();
        const Ref<Node> photo = EndStream()->GetNode().Find("animationPhotoObj");
        const Ref<PostInCollection> tile = Ui().collectionScr->currentPost;
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->Id(), posts);
        const Ref<Node> thumbnail = tile->GetNode().Find("photoImg");
        // The thumbnail stays hidden until the flying photo arrives, so the picture is not seen
        // twice.
        EXPECT_FALSE(thumbnail->IsActiveInTree());

        Tap("btnClaimMoneyNormal");
        Until([&] { return !photo->IsActive(); });
        EXPECT_TRUE(thumbnail->IsActiveInTree());
        EXPECT_LT(Distance(photo->WorldPosition(), thumbnail->WorldPosition()), 0.02f);
        EXPECT_GT(photo->WorldPosition().y, -8);
        // Nothing may be tapped at the moment of landing, while the way home is still under way.
        EXPECT_THAT(Targets(), testing::IsEmpty());
    }
}

TEST_F(ResultsTest, WithoutItsPhotoOrATileItStillCountsPaysAndGoesHome)
{
    // The photo is missing in all three cases; the second also loses the tile, and the third the
    // whole collection screen.
    const std::function<void()> mishaps[] = {
        [] {},
        [] { Ui().collectionScr->currentPost = nullptr; },
        [] { Spawner().ReleaseScreen(Ui().collectionScr->GetNode()); },
    };
    GoHome();
    // These files exist but hold no picture, and they belong to post 1. The test captures no photo
    // for the later passes.
    std::ofstream(Photos::GetScreenshotPath(1)) << "\xFF\xD8 not a photo";
    std::ofstream(Photos::GetThumbnailPath(1)).flush();

    int results = 0;
    for (const auto& mishap : mishaps) {
        SCOPED_TRACE(++results);
        EXPECT_EQ(PictureOn(*EndStream(), "characterPhoto"), "Post/StandIn");
        mishap();
        GoHome();
        EXPECT_EQ(Db().wallet.GetMoney(), 500 * results);
        EXPECT_EQ(Db().channel.NumberPosts.Get(), results);
        EXPECT_EQ(Db().channel.NumberFollowers.Get(), 2 + 6 * results);
    }
}

TEST_F(ResultsTest, TheDevelopersWinButtonGivesAResultThatCanBeClaimed)
{
    GoHome();
    // The button has to be made active by hand before it can be tapped.
    Ui().homeScr->GetNode().Find("btnHackWin")->SetActive(true);
    Tap("btnHackWin");
    Until("btnClaimMoneyNormal");
    // The shortcut must also bring the result's sound, so it is checked as soon as the claim
    // opens.
    EXPECT_THAT(Sounds(), Contains(HasSubstr("Result")));
    GoHome();
    EXPECT_EQ(Db().wallet.GetMoney(), 500);
}

} // namespace
