/*
 * Plays tunes and effects through Sounds() and checks which voices are busy afterwards. Busy()
 * reads the PlayingSound components in the scene, so the tests see what the voices do and not just
 * what the manager reports. Settings, ads, pauses, delays and a return from the background each
 * get a test.
 */
#include "core/sound/SoundManager.h"

#include "core/sound/PlayingSound.h"
#include "engine/base/Time.h"
#include "support/CoreTest.h"

#include <gmock/gmock.h>

using namespace CoreSound;
using testing::UnorderedElementsAre;

namespace {

class SoundManagerTest : public CoreTest {
protected:
    // One frame passes first, after which the home tune is already playing in each test.
    SoundManagerTest() { Step(); }

    // The order in which the scene gives its voices is not fixed, so the tests compare without
    // regard to order.
    static std::vector<std::string> Busy()
    {
        std::vector<std::string> names;
        for (const auto& voice : Scene::FindAll<PlayingSound>())
            if (voice->IsBusy())
                names.push_back(voice->SoundId());
        return names;
    }
};

TEST_F(SoundManagerTest, OneTunePlaysAtATimeAndVoicesFreeThemselves)
{
    Sounds().PlayBGM(Tune::Minimart);
    Sounds().PlayBGM(Tune::Minimart);
    const float seconds = Sounds().PlaySound("Result", false);
    Sounds().PlaySoundCallName();
    // A repeated tune or name call does not take a second voice.
    Sounds().PlaySoundCallName();
    EXPECT_THAT(Busy(), UnorderedElementsAre("BGM_Minimart", "Result", "Emotion_1"));

    // PlaySound returned the length of the sound. Past it only the tune, which loops, still holds
    // a voice.
    StepSeconds(seconds + 2);
    EXPECT_THAT(Busy(), UnorderedElementsAre("BGM_Minimart"));
}

TEST_F(SoundManagerTest, TheSettingsAndAdsSilenceTheirOwnKind)
{
    Sounds().SetShowingAds(true);
    Sounds().PlaySoundCallName();
    Db().settings.SetSoundStatus(0);
    // With sound off the length returned is 0, while the tune plays on.
    EXPECT_EQ(Sounds().PlaySound("UI", false), 0);
    EXPECT_THAT(Busy(), UnorderedElementsAre("BGM_Home"));

    Db().settings.SetSoundStatus(1);
    Db().settings.SetMusicStatus(0);
    Sounds().PlayBGM(Tune::Dinning);
    Sounds().PlaySound("UI");
    // The ads still count as showing: they hold back the name call but not an ordinary effect.
    EXPECT_THAT(Busy(), UnorderedElementsAre("UI"));

    // With sound off a new line neither plays nor cuts short the one under way.
    Sounds().SetShowingAds(false);
    Sounds().PlaySoundCallName();
    Db().settings.SetSoundStatus(0);
    Sounds().PlaySoundCallName();
    EXPECT_THAT(Busy(), UnorderedElementsAre("UI", "Emotion_1"));
}

TEST_F(SoundManagerTest, ADelayedSoundHoldsItsVoiceUntilItIsStopped)
{
    Sounds().PlaySound("Water_boil", true, 1, 0.5f);
    // Many more sounds than are likely to find a free voice. The one still waiting for its delay
    // must not lose its own to them.
    for (int i = 0; i < 100; ++i)
        Sounds().PlaySound("Result");
    StepSeconds(0.25f);
    // Half of the delay has passed: a sound that is still waiting counts as playing.
    EXPECT_TRUE(Sounds().CheckPlayingSound("Water_boil"));

    Sounds().StopSound("Water_boil");
    // Goes past the moment when the sound would have started, to show that stopping cancels the
    // wait too.
    StepSeconds(0.5f);
    EXPECT_FALSE(Sounds().CheckPlayingSound("Water_boil"));
}

TEST_F(SoundManagerTest, APausedVoiceAndADelayedActionGoOnInRealTime)
{
    static int ran = 0;
    ran = 0;
    // Game time stands still, so whatever ends or runs below does so in real time.
    Time::SetScale(0);
    Sounds().PlaySound("UI");
    Sounds().PauseSound("UI", 2);
    Sounds().StartDelayAction(2, [] { ++ran; });
    // Adds 10 where the other adds 1, so the total tells which of the two has run.
    Sounds().StartDelayAction(0, [] { ran += 10; });
    EXPECT_EQ(ran, 10);
    StepSeconds(1.9f);
    EXPECT_TRUE(Sounds().CheckPlayingSound("UI"));
    EXPECT_EQ(ran, 10);
    StepSeconds(1);
    // The pause ended at 2 seconds and the rest of the sound has since played out.
    EXPECT_FALSE(Sounds().CheckPlayingSound("UI"));
    EXPECT_EQ(ran, 11);
}

TEST_F(SoundManagerTest, ComingBackFromTheBackgroundLeavesOnlyTheScreensTune)
{
    // Only notes the tune for later: the home tune goes on until the game comes back.
    Sounds().SetScreenTune(Tune::Gameplay);
    Sounds().PlaySound("Water_boil", true);

    Step(2);
    EXPECT_THAT(Busy(), UnorderedElementsAre("BGM_Home", "Water_boil"));

    // Coming back drops every sound, the looping one included, and starts the noted tune.
    engine.SetPaused(true);
    engine.SetPaused(false);
    Step();
    EXPECT_THAT(Busy(), UnorderedElementsAre("BGM_Gameplay"));
}

} // namespace
