/*
 * Drives the loading overlay frame by frame and checks when it hides, what its bar, text and icon
 * show, and how often it hands over. The fixture shows the overlay before each test and counts its
 * hiding signal, so a test begins at the start of a showing.
 */
#include "ui/loading/LoadingScreen.h"

#include "app/Components.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

using namespace CoreUI;

namespace {

// The overlay by itself, with no services to hide it.
class LoadingScreenTest : public EngineTest {
protected:
    LoadingScreenTest()
    {
        RegisterGameComponents();
        loading = Make("include: Overlays/Loading")->Get<LoadingScreen>();
        loading->hiding.Connect(loading.Get(), [this] { ++handOvers; });
        loading->Show();
    }

    // Counts frames at 60 a second. The cap of 1200 frames, 20 seconds, ends the loop if the
    // screen never hides.
    float SecondsUntilItHides()
    {
        int frames = 0;
        for (; loading->IsLoading() && frames < 1200; ++frames)
            Step();
        return static_cast<float>(frames) / 60;
    }

    Ref<LoadingScreen> loading;
    int handOvers = 0;
};

TEST_F(LoadingScreenTest, HidesWhenAskedButNotBeforeItsLeastTime)
{
    // The least time is 1.5 seconds: asked at 0.4 it waits 1.1 more, asked at 2 it is already
    // past, and without waitMinTime it does not count.
    const struct {
        float askedAt;
        bool waitMinTime;
        float waits;
    } cases[] = {{0.4f, true, 1.1f}, {2, true, 0}, {0.1f, false, 0}};
    for (const auto& [askedAt, waitMinTime, waits] : cases) {
        loading->Show();
        StepSeconds(askedAt);
        loading->HideImmediately(waitMinTime);
        EXPECT_NEAR(SecondsUntilItHides(), waits, 0.02f);
        EXPECT_EQ(loading->GetNode().GetInChildren<Slider>()->Value(), 1);
        StepSeconds(0.35f);
        EXPECT_FALSE(loading->IsNodeActive());
    }
    EXPECT_EQ(handOvers, 3);
}

TEST_F(LoadingScreenTest, ItsOwnClockRunsOnlyWhileOnline)
{
    StepSeconds(4);
    EXPECT_NEAR(loading->GetNode().GetInChildren<Slider>()->Value(), 0.4f, 0.01f);
    // Four of ten seconds are used up. The 12 offline ones add nothing, so 6 remain.
    device.SetNetworkReachable(false);
    StepSeconds(12);
    device.SetNetworkReachable(true);
    EXPECT_NEAR(SecondsUntilItHides(), 6, 0.02f);
}

TEST_F(LoadingScreenTest, DuringTheFadeItHandsOverOnceAndCanBeShownAgain)
{
    loading->HideImmediately(false);
    StepSeconds(0.2f);
    loading->HideImmediately(false);
    EXPECT_EQ(handOvers, 1);

    loading->Show();
    StepSeconds(1);
    EXPECT_EQ(loading->GetNode().Get<CanvasGroup>()->Alpha(), 1);
    // Show restarted the clock, so 10 seconds less the 1 just stepped are left.
    EXPECT_NEAR(SecondsUntilItHides(), 9, 0.02f);
}

TEST_F(LoadingScreenTest, DotsAndTreatsKeepTheBeat)
{
    const auto icon = loading->GetNode().Find("icon")->Get<Image>();
    Asset<Sprite> last;
    // Starting half a beat in makes each later step of 0.2 seconds land between two changes.
    StepSeconds(0.1f);
    for (const char* text : {"Loading", "Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        EXPECT_EQ(loading->GetNode().GetInChildren<Text>()->GetText(), text);
        EXPECT_NE(std::exchange(last, icon->GetSprite()), icon->GetSprite());
        StepSeconds(0.2f);
    }
}

} // namespace
