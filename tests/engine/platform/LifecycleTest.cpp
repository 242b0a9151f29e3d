/*
 * Sends device events, pauses and restarts through the engine and checks what a component hears
 * and what survives, then checks the letterbox sums. The witness also writes a preference as it
 * quits, which the restart test reads back in the next run.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Prefs.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using Kind = DeviceEvent::Kind;

namespace {

class Witness : public Component {
public:
    std::vector<std::string> heard;

protected:
    void OnFrame() override { heard.emplace_back("frame"); }
    void OnPause(bool paused) override { heard.emplace_back(paused ? "paused" : "resumed"); }
    void OnQuit() override
    {
        heard.emplace_back("quit");
        Prefs::SetInt("WRITTEN_AT_QUIT", 1);
    }
};

} // namespace

using Lifecycle = EngineTest;

TEST_F(Lifecycle, StartsResumedStandsStillWhilePausedAndQuitsOnce)
{
    const Ref<Witness> witness = Node::Create("witness")->Add<Witness>();
    for (const Kind kind :
         {Kind::Resume, Kind::Pause, Kind::Pause, Kind::Resume, Kind::Quit, Kind::Pause, Kind::Quit}) {
        device.Post({kind});
        Step();
    }
    // A repeated pause is not heard, no frame runs while paused, and nothing follows the quit, so
    // of seven steps only the two after a resume count as frames.
    EXPECT_THAT(witness->heard, ElementsAre("resumed", "frame", "paused", "resumed", "frame", "quit"));
    EXPECT_EQ(Time::Frame(), 2);
}

TEST_F(Lifecycle, PausingSilences)
{
    engine.SetPaused(true);
    EXPECT_TRUE(Audio::IsPaused());
    engine.SetPaused(false);
    EXPECT_FALSE(Audio::IsPaused());
}

using Restarting = GameTest;

TEST_F(Restarting, KeepsWhatWasWrittenAtQuitAndNothingElse)
{
    Step();
    const Ref<Witness> witness = Node::Create("witness")->Add<Witness>();
    // A changed time scale must not leak into the next run.
    Time::SetScale(0);

    Restart();
    EXPECT_EQ(Prefs::GetInt("WRITTEN_AT_QUIT"), 1);
    EXPECT_FALSE(witness);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(LetterboxTest, CentresThePictureBetweenBars)
{
    // At full height 480 the picture is 480 * 540 / 960 = 270 wide, leaving (600 - 270) / 2 = 165
    // on each side. In the second case the full width of 1080 needs a height of 1920 and leaves 40
    // above and below.
    EXPECT_EQ(Letterbox({540, 960}, {600, 480}), (Rect{{165, 0}, {435, 480}}));
    EXPECT_EQ(Letterbox({540, 960}, {1080, 2000}), (Rect{{0, 40}, {1080, 1960}}));
}
