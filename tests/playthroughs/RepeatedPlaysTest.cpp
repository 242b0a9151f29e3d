#include "core/foundation/Config.h"
#include "core/sound/PlayingSound.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "support/GameTest.h"

#include <algorithm>

namespace {

// Under the address sanitizer a play takes several times as long; four of each still show a leak.
#ifdef __SANITIZE_ADDRESS__
constexpr int PLAYS = 12;
#else
constexpr int PLAYS = 100;
#endif

struct Footprint {
    int nodes = 0, tweens = 0;
    std::size_t textureBytes = 0;
    int busyVoices = 0;

    // The larger of each.
    Footprint Widest(const Footprint& other) const
    {
        return {std::max(nodes, other.nodes), std::max(tweens, other.tweens),
                std::max(textureBytes, other.textureBytes), std::max(busyVoices, other.busyVoices)};
    }
};

// Plays every mode in turn, over and over, and looks at what home holds after each.
class RepeatedPlaysTest : public GameTest {
protected:
    RepeatedPlaysTest()
    {
        Prefs::SetInt(CONFIG::KEY_NUMBER_CURRENT_PLAY_MAIN_GAMEPLAY_TIMES, CONFIG::NUMBER_GAME_PLAY_UNLOCK_BTN_ROOM);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_DINING, 1);
        Prefs::SetInt(CONFIG::KEY_SHOW_TUT_MINIMART, 1);
        Prefs::SetInt(CONFIG::KEY_MONEY, 1'000'000);
    }

    Footprint PlayAndLook(PlayMode mode)
    {
        Play(mode);
        // Home's entrance settles first.
        StepSeconds(3);
        int busy = 0;
        for (const auto& voice : Scene::FindAll<CoreSound::PlayingSound>())
            busy += voice->IsBusy() ? 1 : 0;
        return {Scene::NodeCount(), Tween::RunningCount(), Texture::TotalBytes(), busy};
    }
};

TEST_F(RepeatedPlaysTest, HomeHoldsNoMoreAfterManyPlaysThanAfterTheFirstOfEach)
{
    // Seven main plays cook every dish once, and home varies with the day: together they are what home may hold.
    Footprint warm;
    for (const PlayMode mode : {PlayMode::Main, PlayMode::Main, PlayMode::Main, PlayMode::Main, PlayMode::Main,
                                PlayMode::Main, PlayMode::Main, PlayMode::Dining, PlayMode::Minimart})
        warm = warm.Widest(PlayAndLook(mode));

    constexpr PlayMode MODES[] = {PlayMode::Main, PlayMode::Dining, PlayMode::Minimart};
    Footprint later;
    for (int play = 0; play < PLAYS; ++play)
        later = later.Widest(PlayAndLook(MODES[play % 3]));
    EXPECT_LE(later.nodes, warm.nodes);
    EXPECT_LE(later.tweens, warm.tweens);
    EXPECT_LE(later.textureBytes, warm.textureBytes);
    EXPECT_LE(later.busyVoices, warm.busyVoices);
}

} // namespace
