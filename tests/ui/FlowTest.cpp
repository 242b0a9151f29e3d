/*
 * Drives the real game from its home screen and checks the machinery between screens: loading and
 * releasing, transitions that fail, restarts, stage fitting, photos, shared timers and toasts.
 * Most tests pass a counting callback to a request, step a known number of frames, and compare the
 * total. Since loads and file writes are spread over frames, the exact number of steps is often
 * the thing being tested.
 */
#include "core/character/SkeletonAnimController.h"
#include "core/data/DataBaseManager.h"
#include "engine/base/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/collection/CollectionScreen.h"
#include "screens/home/HomeScreen.h"
#include "screens/popups/RatePopup.h"
#include "screens/room/InsideRoomScreen.h"
#include "screens/settings/SettingsPopup.h"
#include "screens/wheel/LuckyWheelPopup.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/flow/UIManager.h"
#include "ui/spawner/UISpawner.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

using namespace CoreUI;
using testing::Contains;
using testing::HasSubstr;

namespace {

// The bot has already played its way home when a test body starts. A test that calls `Restart`
// loses that and has to go home, or wait for what it needs, again.
class FlowTest : public GameTest {
protected:
    void SetUp() override { GoHome(); }

    int calls = 0;
    // All requests of a test count into the same `calls`, so expectations are running totals.
    Action CountCall()
    {
        return {&Ui(), [this] { ++calls; }};
    }
};

// The load takes two frames. The second request comes after the first of them and is still
// answered with the other, one frame later, and a single popup exists. The third finds the popup
// loaded and calls back inside `Spawn`, with no step between.
TEST_F(FlowTest, ASecondRequestJoinsTheLoadAndALoadedThingAnswersAtOnce)
{
    Spawner().Spawn(Ui().settingsPop, CountCall());
    Step();
    Spawner().Spawn(Ui().settingsPop, CountCall());
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Scene::FindAll<SettingsPopup>().size(), 1);
    EXPECT_FALSE(Ui().settingsPop->IsNodeActive());

    Spawner().Spawn(Ui().settingsPop, CountCall());
    EXPECT_EQ(calls, 3);
}

TEST_F(FlowTest, APopupReleasedDuringItsLoadNeverCallsBack)
{
    Spawner().Spawn(Ui().ratePop, CountCall());
    // Asking for another popup is what releases the first one while it is still loading. Three
    // steps are more than a load needs, so a callback that was merely late would show up.
    Spawner().Spawn(Ui().settingsPop, {});
    Step(3);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(Ui().ratePop);
    EXPECT_TRUE(Ui().settingsPop);
}

TEST_F(FlowTest, SomeLoadsClearAwayTheHiddenPopupsAndOthersLeaveThem)
{
    Spawner().Spawn(Ui().ratePop, {});
    Step(3);
    // The room screen is the kind of load that leaves a hidden popup in place; the wheel popup
    // further down is the kind that clears it.
    Spawner().Spawn(Ui().insideRoomScr, {});
    Step(3);
    EXPECT_TRUE(Ui().ratePop);

    Spawner().Spawn(Ui().luckyPop, {});
    Step(3);
    EXPECT_FALSE(Ui().ratePop);
    EXPECT_TRUE(Ui().luckyPop);
}

TEST_F(FlowTest, TheScreenAskedForLastSurvivesTheRelease)
{
    Spawner().Spawn(Ui().collectionScr, {}, {.setAsLastSibling = false});
    Step();
    EXPECT_EQ(Ui().collectionScr->GetNode().SiblingIndex(), 0);

    // Home is loaded already, so this request takes effect without a step, and the release that
    // follows at once has to spare it.
    Spawner().Spawn(Ui().homeScr, {});
    Spawner().ReleaseAllScreen();
    EXPECT_FALSE(Ui().collectionScr);
    EXPECT_TRUE(Spawner().CurrentScreen() == Ui().homeScr->GetNode());
}

// A step of a screen change that fails, as the collection's did when a photo ran out of memory, could leave home's
// background with nothing to press. Each is the shape of a real change or press, with the step that fails.
TEST_F(FlowTest, AStepOfAScreenChangeThatFailsLeavesTheWayHome)
{
    // One expectation covers the whole loop, since a matching error may be logged any number of
    // times. It also demands at least one, so the failures cannot pass unnoticed.
    ExpectError("a step fails");
    const std::vector<std::pair<const char*, void (*)()>> changes{
        {"the new screen's showing",
         [] {
             Ui().screens.RunTransition(
                 [] { Spawner().Spawn(Ui().collectionScr, [] { throw std::runtime_error("a step fails"); }); },
                 [] { Spawner().ReleaseAllScreen(); });
         }},
        {"what the flash covers",
         [] {
             Ui().homeScr->HideUiMainHome();
             Ui().screens.RunTransition([] { throw std::runtime_error("a step fails"); });
         }},
        {"the end of the flash",
         [] {
             Ui().screens.RunTransition([] { Ui().homeScr->HideUiMainHome(); },
                                        [] { throw std::runtime_error("a step fails"); });
         }},
        // No change of screen sees this one: it is found by there being nothing to press for a while.
        {"a button's handler",
         [] {
             // The throw happens inside an `Action`, as a real handler's would, and not directly
             // in the test's body.
             const Action press = [] {
                 Ui().homeScr->HideUiMainHome();
                 throw std::runtime_error("a step fails");
             };
             press();
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        // The button that starts a live session stands for a usable home. The game has to bring it
        // back by itself, within 20 seconds, before the bot is allowed to help.
        EXPECT_TRUE(StepUntil([this] { return HasTarget("btnLive"); }, 20));
        GoHome();
    }
    // Playing one session through to its post shows that the failures left nothing behind that
    // blocks the game.
    Play(PlayMode::Main);
    EXPECT_EQ(Db().channel.NumberPosts.Get(), 1);
}

TEST_F(FlowTest, OnlyTheFirstFiveStartsAreCounted)
{
    // The start made by `SetUp` is the first one counted. Saved values outlast `Restart`, so
    // starts 2 to 5 raise the number and the sixth leaves it at 5.
    std::vector<int> counts{Prefs::GetInt("open_app_times")};
    for (int start = 2; start <= 6; ++start) {
        Restart();
        Until("UIManager");
        counts.push_back(Prefs::GetInt("open_app_times"));
    }
    EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3, 4, 5, 5));
}

// The table scales with the aspect ratio relative to 540 by 960, which is 0.5625. A 540 by 1200
// screen has 0.45, giving 0.8; 720 by 960 has 0.75, giving 4/3. The streamer shrinks in the same
// way but is held at 1 on the wide screen.
TEST_F(FlowTest, TheStageIsFittedToTheScreen)
{
    const struct {
        int width, height;
        float table, streamer;
    } shapes[] = {{540, 1200, 0.8f, 0.8f}, {720, 960, 4.0f / 3, 1}};
    for (const auto& [width, height, tableScale, streamerScale] : shapes) {
        Restart({.width = width, .height = height});
        GoHome();
        const Node& table = Ui().stage.table->GetNode();
        const Node& streamer = Ui().characterAnim->GetNode();
        EXPECT_TRUE(Near(table.Position(), {0, -9.2f * tableScale}));
        EXPECT_TRUE(Near(table.Scale(), Vec2(tableScale)));
        EXPECT_TRUE(Near(streamer.Position(), {0, -0.7f * streamerScale}));
        EXPECT_TRUE(Near(streamer.Scale(), Vec2(streamerScale)));
    }
}

TEST_F(FlowTest, DrinkingReportsFromItsSecondLoopUntilReplaced)
{
    Ui().character.CharacterPlayDrinkingAnim("Mukbang/Drink_1/Drink_1", CountCall());
    const int start = Time::Frame();
    Until([&] { return calls == 1; });
    // The first report comes after two loops, so half of this is one loop. One loop and two spare
    // frames later the second report must be in.
    const int twoLoops = Time::Frame() - start;
    Step(twoLoops / 2 + 2);
    EXPECT_EQ(calls, 2);

    Ui().character.CharacterPlayAnimIdle();
    // Two loops' worth of frames would bring more reports if the replaced animation could still
    // call back.
    Step(twoLoops);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Ui().character.IsInAnimIdle());
}

TEST_F(FlowTest, APhotoIsWrittenForTheNextPostOneFileAFrame)
{
    // Three posts exist, so the photo belongs to number 4. The first step writes the full picture
    // and the second its thumbnail, about a third as wide.
    Db().channel.NumberPosts.Set(3);
    Ui().photos.CapturePlayerMukbang({0, 1});
    Step();
    EXPECT_EQ(Photos::LoadSpriteByPath(DataFolder() + "/Screenshots/ss_4.jpg")->Size(), Vec2(1024));
    EXPECT_FALSE(std::filesystem::exists(Photos::GetThumbnailPath(4)));
    Step();
    EXPECT_EQ(Photos::LoadSpriteByPath(DataFolder() + "/Thumbnails/screenshot_4.jpg")->Size(), Vec2(341));
}

TEST_F(FlowTest, APhotoThatCannotBeWrittenOrReadCostsAWarning)
{
    // A plain file under the folder's name makes writing the full picture fail. The thumbnail goes
    // to another folder and must still be written, and loading the missing picture gives an empty
    // reference.
    std::ofstream(DataFolder() + "/Screenshots") << "a file in the folder's place";
    Ui().photos.CapturePlayerMukbang({0, 0});
    Step(2);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("ss_1.jpg")));
    EXPECT_FALSE(Photos::LoadSpriteByPath(Photos::GetScreenshotPath(1)));
    EXPECT_TRUE(Photos::LoadSpriteByPath(Photos::GetThumbnailPath(1)));
}

TEST_F(FlowTest, TheSharedTimersWaitOutGameTimeOrFrameEnds)
{
    // Waits of zero, of negative time and of no frame ends all run their action inside the call,
    // before a step.
    Ui().StartDelayAction(0.0f, CountCall());
    Ui().StartDelayAction(-1.5f, CountCall());
    Ui().StartDelayAction(UIManager::FrameEnds{0}, CountCall());
    EXPECT_EQ(calls, 3);

    Ui().StartDelayAction(UIManager::FrameEnds{2}, CountCall());
    Step();
    EXPECT_EQ(calls, 3);
    Step();
    EXPECT_EQ(calls, 4);

    // A wait in game time stands still while time does.
    Ui().StartDelayAction(2.0f, CountCall());
    Time::SetScale(0);
    StepSeconds(1);
    Time::SetScale(1);
    // The paused second does not count, so 1.9 seconds have passed of the 2, and the next 0.2
    // complete them.
    StepSeconds(1.9f);
    EXPECT_EQ(calls, 4);
    StepSeconds(0.2f);
    EXPECT_EQ(calls, 5);

    Ui().Start(UIManager::DelayActionAfterXFrame(1, CountCall()));
    Step();
    EXPECT_EQ(calls, 6);
}

TEST_F(FlowTest, ANewToastReplacesTheOldAndKeepsItsOwnTime)
{
    Ui().toast.ShowNotification("First", 0.75f);
    StepSeconds(1.2f);
    Ui().toast.ShowNotification("Second", 0.75f);
    // Had the first toast's timer survived, it would have run out by now and taken the second text
    // with it. A toast asked for 0.75 seconds is gone between 1.2 and 1.4 seconds after it was
    // shown.
    StepSeconds(1.2f);
    EXPECT_THAT(Texts(), Contains("Second"));
    StepSeconds(0.2f);
    EXPECT_THAT(Texts(), testing::Not(Contains("Second")));
}

} // namespace
