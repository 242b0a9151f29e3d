/*
 * Runs the skeleton controllers on a real skeleton and checks which skins, animation tracks,
 * sounds and delayed actions result. The tests call the controller as the game does, then read the
 * tracks and slots of the skeleton itself. Those about completions and delays must step frames,
 * since nothing there moves on without them.
 */
#include "core/character/SkeletonAnimController.h"

#include "core/character/SkeletonGraphicController.h"
#include "engine/base/Time.h"

#include "core/sound/SoundManager.h"
#include "engine/skeleton/Skeleton.h"
#include "support/CoreTest.h"

using namespace GamePlay;

namespace {

class SkeletonAnimControllerTest : public CoreTest {
protected:
    // An empty text stands for a track with nothing on it.
    std::string AnimationOn(int track) const
    {
        const Ref<TrackEntry> entry = streamer->GetSkeleton().Current(track);
        return entry ? entry->AnimationName() : "";
    }

    Ref<SkeletonAnimController> streamer =
        Make("Skeleton: { data: Streamer }\nSkeletonAnimController: { skeletonAnimation: . }")
            ->Get<SkeletonAnimController>();
};

TEST_F(SkeletonAnimControllerTest, AnUnknownSkinDoesNotSpoilLaterOnes)
{
    // Only the unknown skin is reported, and a proper one must still show afterwards.
    streamer->OnTurnOnSkin({"Clothes/99", "-"});
    streamer->OnTurnOnSkin({"Clothes/2"});
    EXPECT_EQ(log.TakeErrors("Clothes/99"), 1);
    EXPECT_NE(streamer->GetSkeleton().ShownSprite("skull"), "");

    streamer->OnTurnOffSkin();
    // The slot is empty without a skin, so the sprite seen before did come from Clothes/2.
    EXPECT_EQ(streamer->GetSkeleton().ShownSprite("skull"), "");
}

TEST_F(SkeletonAnimControllerTest, AnimationsStackUntilAllAreStopped)
{
    streamer->OnPlayAnims({{true, "Home/Idle"}, {false, "Nonsense"}});
    streamer->OnPlayAnims({{false, "Home/Wave"}});
    EXPECT_EQ(log.TakeErrors("Nonsense cant play."), 1);
    // The idle animation holds track 0 and the unknown name took none, so the wave lands on track
    // 1.
    EXPECT_EQ(AnimationOn(1), "Home/Wave");

    streamer->OnStopAnim("C:Home/Wave");
    // Stopping drops the prefix before the colon to find the animation, then leaves "default" on
    // its track instead of clearing it.
    EXPECT_EQ(AnimationOn(1), "default");
    streamer->StopAllAnims();
    streamer->OnPlayAnims({{false, "Home/Wave"}});
    // After everything is stopped, the tracks are handed out from 0 again.
    EXPECT_EQ(AnimationOn(0), "Home/Wave");
}

TEST_F(SkeletonAnimControllerTest, ACallbackKeptByACompletionSurvivesItAndEventsSound)
{
    int completions = 0;
    const Action count{streamer.Get(), [&] { ++completions; }};
    // Runs as the completion of the wave and registers a completion of its own meanwhile. Clearing
    // the stored callback after running it would lose this new one, and completions would stay at
    // 0.
    const Action eatNext{streamer.Get(), [&] { streamer->OnPlayAnims({{false, "Mukbang/Eat_1/Eat_1_Final"}}, count); }};
    streamer->OnPlayAnims({{false, "Home/Wave"}}, eatNext);

    bool crunched = false;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // Checked on every frame, because the sound may be over long before the loop is. Either
        // bite sound will do.
        crunched |= Sounds().CheckPlayingSound("Eat_1") || Sounds().CheckPlayingSound("Eat_2");
    }
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(crunched);
}

TEST_F(SkeletonAnimControllerTest, AScreenSkeletonWaitsOutGameTimeOrFrames)
{
    // Static because the lambdas below capture nothing; cleared so that a repeated run starts
    // empty.
    static std::vector<std::string> ran;
    ran.clear();
    const auto controller = Make("Skeleton: { data: Streamer }\nSkeletonGraphicController: { characterUI: . }")
                                ->Get<SkeletonGraphicController>();
    Time::SetScale(0.5f);
    // A float delay is in seconds of game time and an int delay is in frames. At half speed this
    // one takes a full real second: 0.9 s and three frames fall short of it, and 0.2 s more pass
    // it.
    controller->StartDelayAction(0.5f, [] { ran.emplace_back("time"); });
    controller->StartDelayAction(2, [] { ran.emplace_back("frames"); });
    // A delay of 0 runs within the call itself, before any frame.
    controller->StartDelayAction(0, [] { ran.emplace_back("now"); });
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    Step(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "frames"}));
    StepSeconds(0.9f);
    EXPECT_EQ(ran.size(), 2);
    StepSeconds(0.2f);
    EXPECT_EQ(ran.back(), "time");
}

} // namespace
