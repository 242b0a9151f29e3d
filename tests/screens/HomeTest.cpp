/*
 * Checks the home screen from a cold start through its staged entrance, its greeting, the pointing
 * hand and the popups that appear as the play count grows. StartFrom puts a player at a given
 * count, with chosen introductions already marked as seen, before the game is played on to home.
 * The helpers then read what a player could notice: touch targets and their places, the scale and
 * position of named parts, animations and sounds. Several tests leave home and return, and compare
 * the whole set of targets with the one recorded before. The last ones cover a lost network, the
 * day panel and a mode that is still locked.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/scene/Box.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextInput.h"
#include "screens/home/HackDay.h"
#include "screens/home/HomeScreen.h"
#include "screens/popups/RatePopup.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"

#include <set>

using namespace CoreUI;
using testing::Contains;
using testing::UnorderedElementsAre;

namespace {

class HomeTest : public GameTest {
protected:
    // Has to run before PlayOn or GoHome, since home decides from these values what to show. Keys
    // that are not listed keep what they had, which matters after a Restart because preferences
    // outlive it.
    static void StartFrom(int mainCount, std::initializer_list<const char*> seen = {})
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, mainCount);
        for (const char* key : seen)
            Prefs::SetInt(key, 1);
    }

    // Follows both references without a check, so home has to be loaded and the name has to exist
    // below it.
    static Box& Part(std::string_view name) { return *Ui().homeScr->GetNode().Find(name).As<Box>(); }

    // The hand's place relative to a button. A result of (172, 0) means that the hand stands 172
    // further along x at the same height.
    static Vec2 HandFrom(std::string_view button)
    {
        return Part("tapGuide").AnchoredPosition() - Part(button).AnchoredPosition();
    }

    // Every target with its place.
    std::vector<std::tuple<std::string, float, float>> Layout() const
    {
        // Names, exact coordinates and order all take part when two layouts are compared, so a
        // button that comes back slightly shifted counts as a difference.
        std::vector<std::tuple<std::string, float, float>> layout;
        for (const TouchTarget& target : Targets())
            layout.emplace_back(target.name, target.screenPosition.x, target.screenPosition.y);
        return layout;
    }

    std::vector<std::string> TargetNames() const
    {
        std::vector<std::string> names;
        for (const TouchTarget& target : Targets())
            names.push_back(target.name);
        return names;
    }

    // The streamer's animations and voice lines over the next seconds.
    std::set<std::string> WatchStreamer(float seconds)
    {
        // A set, so an animation that lasts for many frames is listed once and the result can be
        // compared with a short list of names.
        std::set<std::string> seen;
        for (int frame = 0; frame < seconds * FRAMES_PER_SECOND; ++frame, Step()) {
            // The greeting's idle stacks on the track above it.
            for (const int track : {0, 1})
                if (const Ref<TrackEntry> entry = Ui().characterAnim->GetSkeleton().Current(track))
                    seen.insert(entry->AnimationName());
            // The slash and ends_with pick exactly this line: a path ending in Emotion_10 or
            // Emotion_2 does not match.
            for (const std::string& sound : Sounds())
                if (sound.ends_with("/Emotion_1"))
                    seen.insert("Emotion_1");
        }
        return seen;
    }

    // A popup exists before it has finished growing, so a test waits here before it taps one of
    // its buttons. The reference must not be null.
    void UntilOpen(const Ref<BasePopupController>& popup)
    {
        Until([&] { return !popup->IsScaling(); });
    }
};

TEST_F(HomeTest, AFirstStartLoadsThenEntersInStagesAndPointsAtLive)
{
    Until("LoadingScreen");
    // Loading has to last longer than this half second, with home kept out of sight meanwhile.
    StepSeconds(0.5f);
    EXPECT_FALSE(IsActive("HomeScreen"));

    PlayOn("HomeScreen");
    EXPECT_FALSE(Ui().IsLoading());
    // The entrance is sampled at 1.2, 1.8, 2.4 and 2.55 s after home appears: first the top bar is
    // in place, then the bottom bar with btnLive still at scale 0, then everything but without
    // touch targets, and at last the buttons take touches.
    StepSeconds(1.2f);
    EXPECT_EQ(Part("topUiRect").AnchoredPosition().y, 0);
    EXPECT_LT(Part("bottomUiRect").AnchoredPosition().y, 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Part("bottomUiRect").AnchoredPosition().y, 0);
    EXPECT_EQ(Part("btnLive").Scale().x, 0);
    StepSeconds(0.6f);
    EXPECT_THAT(Targets(), testing::IsEmpty());

    StepSeconds(0.15f);
    EXPECT_THAT(TargetNames(), UnorderedElementsAre("btnLive", "btnDressUp", "btnWheel", "collectionBtn", "btnSetting",
                                                    "btnCollection", "btnRubHead"));
    EXPECT_TRUE(IsActive("TapGuide"));
    EXPECT_EQ(HandFrom("btnLive"), Vec2(172, 0));
    EXPECT_THAT(Sounds(), Contains(testing::HasSubstr("BGM_Home")));
    // The live button pulses while the hand points at it; its scale has to pass 1.11 within a
    // second.
    Until([] { return Part("btnLive").Scale().x > 1.11f; }, 1);
}

TEST_F(HomeTest, OnlyTheFirstHomeOfAStartIsGreeted)
{
    PlayOn("HomeScreen");
    // A superset, because other animations may play during the greeting. The second visit below is
    // stricter and allows nothing but the idle.
    EXPECT_THAT(WatchStreamer(3), testing::IsSupersetOf({"Home/Start", "Home/Idle", "Emotion_1"}));

    Tap("btnCollection");
    StepSeconds(1.5f);
    GoHome();
    EXPECT_THAT(WatchStreamer(3), testing::ElementsAre("Home/Idle"));
}

TEST_F(HomeTest, AHeadPatRestsItsButtonAndBringsTheFirstDaysHandBack)
{
    GoHome();
    Tap("btnRubHead");
    // The pat hides the hand at once, and its button is still away after 1.1 s but back after 1.3
    // s.
    EXPECT_FALSE(IsActive("TapGuide"));
    StepSeconds(1.1f);
    EXPECT_FALSE(HasTarget("btnRubHead"));
    StepSeconds(0.2f);
    EXPECT_TRUE(HasTarget("btnRubHead"));
    Until("TapGuide", 0.7f);
    // The returning hand stands right on the button, not 172 beside it as after the first
    // entrance.
    EXPECT_EQ(HandFrom("btnLive"), Vec2(0, 0));
}

TEST_F(HomeTest, LeavingDuringTheReplayedEntranceKeepsTheButtonsShut)
{
    GoHome();
    Tap("btnRubHead");
    // Tapped in the middle of the entrance that the pat replays. When that entrance ends, it must
    // not open home's buttons under the shop.
    Tap("btnDressUp");
    // Longer than the 2.55 s after which the first entrance has opened the buttons.
    StepSeconds(3);
    EXPECT_FALSE(Part("contentCg").Get<CanvasGroup>()->TakesTouches());
}

TEST_F(HomeTest, DiningIsIntroducedOnceAndOpensWithItsPopup)
{
    // No introduction is marked as seen, so a count of 2 brings up the dining popup. The minimart
    // button is still missing at this count.
    StartFrom(2);
    PlayOn("DiningPopup");
    EXPECT_TRUE(Part("btnDining").Get<Button>()->IsEnabled());
    GoHome();
    EXPECT_TRUE(HasTarget("btnDining"));
    EXPECT_FALSE(HasTarget("minimartBtn"));
    EXPECT_FALSE(Ui().ratePop);
    EXPECT_FALSE(IsActive("TapGuide"));

    // The test never marks the introduction as seen itself, so a popup that stays away now shows
    // that the game has stored it.
    Restart();
    GoHome();
    EXPECT_FALSE(Ui().diningPop);
}

TEST_F(HomeTest, TheRatingIsAskedForOnceAndOnlyAYesGoesToTheStore)
{
    // A desktop has no review sheet, so the store's page opens in its place.
    for (const std::string_view answer : {"btnNo", "btnYes"}) {
        Restart();
        // Both introductions are marked as seen, which leaves the rating as the popup that a count
        // of 3 brings up.
        StartFrom(3, {CONFIG::KEY_SHOW_TUT_DINING, CONFIG::KEY_SHOW_TUT_MINIMART});
        // The first round's answer is remembered across the restart, so without this removal the
        // second round would never be asked.
        Prefs::Remove(CONFIG::KEY_HAS_SHOW_RATE_POPUP);
        PlayOn("RatePopup");
        UntilOpen(Ui().ratePop);
        Tap(answer);
        StepSeconds(1);
        EXPECT_FALSE(IsActive("RatePopup"));
        // The comparison becomes a number: one opened address for btnYes, none for btnNo.
        EXPECT_EQ(Requested().urls.size(), answer == "btnYes");
    }
    // A third start, this time with the stored answer left in place, so the question has to stay
    // away.
    Restart();
    GoHome();
    EXPECT_FALSE(Ui().ratePop);
    EXPECT_TRUE(HasTarget("minimartBtn"));
    EXPECT_FALSE(HasTarget("btnRoom"));
}

TEST_F(HomeTest, TheHandPointsAtTheRoomUntilItIsVisited)
{
    // All three earlier popups are marked as seen, so that nothing stands between the player and
    // the hand at a count of 4.
    StartFrom(4, {CONFIG::KEY_SHOW_TUT_DINING, CONFIG::KEY_SHOW_TUT_MINIMART, CONFIG::KEY_HAS_SHOW_RATE_POPUP});
    GoHome();
    EXPECT_TRUE(IsActive("TapGuide"));
    EXPECT_EQ(HandFrom("btnRoom"), Vec2(-70, 20));
    // A negative x scale means that the hand is mirrored here.
    EXPECT_LT(Part("tapGuide").Scale().x, 0);

    Tap("btnRoom");
    // The visit has to survive a restart, not just hide the hand for the running session.
    Restart();
    GoHome();
    EXPECT_FALSE(IsActive("TapGuide"));
}

TEST_F(HomeTest, IsWholeAgainAfterEitherWayBackFromDressUp)
{
    GoHome();
    // Holding the reference lets the test prove below that home was kept and not built anew.
    const Ref<HomeScreen> home = Ui().homeScr;
    const auto layout = Layout();
    // Both ways back are called directly instead of through a button, and both have to end in the
    // same picture.
    const Action waysBack[] = {[] { Ui().screens.SpawnHomeScreenWithTransition(false); },
                               [] { Ui().homeScr->ShowUiAnimInHomeFromDressUp(); }};
    for (const Action& goBack : waysBack) {
        Tap("btnDressUp");
        StepSeconds(1);
        EXPECT_FALSE(HasTarget("btnLive"));
        goBack();
        GoHome();

        EXPECT_EQ(Ui().homeScr, home);
        EXPECT_EQ(Layout(), layout);
        EXPECT_EQ(Part("btnLive").Get<Image>()->Alpha(), 1);
        // A group left half faded would still list its buttons as targets, so the layout alone
        // would not show it.
        for (const Ref<CanvasGroup>& group : home->GetNode().GetAllInChildren<CanvasGroup>())
            EXPECT_EQ(group->Alpha(), 1) << group->GetNode().Name();
        // Both ends of the pulse are awaited, because a button stuck at one scale would satisfy
        // one of the two conditions.
        Until([] { return Part("btnLive").Scale().x < 1.01f; }, 1);
        Until([] { return Part("btnLive").Scale().x > 1.11f; }, 1);
    }
}

TEST_F(HomeTest, IsWholeAgainAfterEitherWayIntoTheCollection)
{
    GoHome();
    const auto layout = Layout();
    // The profile card keeps home loaded; the button releases it.
    for (const auto& [button, keepsHome] : {std::pair("btnCollection", true), {"collectionBtn", false}}) {
        Tap(button);
        StepSeconds(1.5f);
        EXPECT_TRUE(IsActive("CollectionScreen")) << button;
        // Tells whether home still exists at all, not whether it is visible. Either way the layout
        // has to be the same after the return.
        EXPECT_EQ(static_cast<bool>(Ui().homeScr), keepsHome) << button;
        GoHome();
        EXPECT_EQ(Layout(), layout) << button;
        EXPECT_FALSE(Ui().collectionScr) << button;
    }
}

TEST_F(HomeTest, WithoutANetworkTheGameStandsStillBehindItsPopup)
{
    GoHome();
    SetNetwork(false);
    Step(2);
    // Taken once the popup is up. An unchanged scale 0.2 s later shows that the game behind it
    // stands still while the popup itself still answers taps.
    const Vec2 pulse = Part("btnLive").Scale();
    EXPECT_THAT(TargetNames(), UnorderedElementsAre("connectBtn"));
    Tap("connectBtn");
    StepSeconds(0.2f);
    EXPECT_EQ(Requested().wifiSettings, 1);
    EXPECT_EQ(Part("btnLive").Scale(), pulse);

    SetNetwork(true);
    Step(5);
    EXPECT_TRUE(HasTarget("btnLive"));
    EXPECT_NE(Part("btnLive").Scale(), pulse);
}

TEST_F(HomeTest, TheDayPanelTakesOnlyTwoWholeNumbers)
{
    GoHome();
    const Ref<HackDay> panel = Scene::Find<HackDay>();
    ASSERT_FALSE(panel->IsNodeActive());
    panel->SetNodeActive(true);
    // Types a text, confirms it and returns the day and the plays completed in it, so a refused
    // text shows up as the unchanged pair (1, 0).
    const auto confirm = [&](std::string text) {
        panel->GetNode().GetInChildren<TextInput>()->SetText(std::move(text));
        Tap("btnConfirm");
        return std::pair(Db().progress.DayOfPlayer.Get(), Db().progress.PlayTimesCompletedInDay.Get());
    };

    // Covers missing halves, letters, a third part, a fraction, a negative number and one too
    // large for a 32-bit int. None may change the progress or start a transition.
    for (const char* text : {"", "5", "5/", "/2", "5/x", "5/2/1", "5.5/2", "5/-2", "99999999999/1"}) {
        EXPECT_EQ(confirm(text), std::pair(1, 0)) << text;
        EXPECT_FALSE(IsActive("TransitionUiScreen")) << text;
    }
    EXPECT_EQ(confirm("7/2"), std::pair(7, 2));
    GoHome();
    EXPECT_THAT(Texts(), Contains("LEVEL 7"));
}

TEST_F(HomeTest, TheBotRefusesAModeThatIsStillLocked)
{
    // A fresh player has no dining button yet, so the bot has to throw, and home has to stay
    // usable afterwards.
    EXPECT_THROW(Play(PlayMode::Dining), PilotError);
    EXPECT_TRUE(HasTarget("btnLive"));
}

} // namespace
