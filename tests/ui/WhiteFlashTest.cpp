/*
 * Checks the white transition: when its two callbacks run, that it blocks presses, and what
 * happens when runs overlap or start each other. The first callback comes when the screen is fully
 * white, the second when the white has gone.
 */
#include "WidgetTest.h"
#include "engine/base/Time.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Pointer.h"

namespace {

class WhiteFlashTest : public WidgetTest {
protected:
    int stays = 0, ends = 0;
};

TEST_F(WhiteFlashTest, CoversThenCompletesEvenWhileTimeStandsStill)
{
    Time::SetScale(0);
    Ui().screens.RunTransition(Counting(stays), Counting(ends));
    Down({270, 480});
    // Full white comes on frame 15, a quarter of a second in, so after 14 frames nothing may have
    // run.
    Step(14);
    EXPECT_FALSE(Pointer::IsHeld());
    EXPECT_EQ(stays, 0);
    Step();
    EXPECT_EQ(stays, 1);
    EXPECT_EQ(Ui().uiCanvas->GetNode().Find("whiteImg")->Get<Image>()->Alpha(), 1);
    EXPECT_THAT(Sounds(), testing::Contains(testing::HasSubstr("Transition_SFX")));

    StepSeconds(0.55f);
    EXPECT_EQ(ends, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsActive("TransitionUiScreen"));
}

TEST_F(WhiteFlashTest, ANewRunCancelsTheOlderOne)
{
    // Both callbacks share this counter, so 0 proves that neither ran.
    int older = 0;
    Ui().screens.RunTransition(Counting(older), Counting(older));
    StepSeconds(0.2f);
    Ui().screens.RunTransition(Counting(stays), Counting(ends));
    StepSeconds(2);
    EXPECT_EQ(std::tuple(older, stays, ends), std::tuple(0, 1, 1));
}

TEST_F(WhiteFlashTest, EitherCallbackMayStartAnother)
{
    const Action another(&Ui(), [this] { Ui().screens.RunTransition(Counting(stays), Counting(ends)); });
    Ui().screens.RunTransition(another, {});
    StepSeconds(2);
    Ui().screens.RunTransition({}, another);
    // The first run is over by now, so an active screen means that its end callback started
    // another.
    StepSeconds(1.2f);
    EXPECT_TRUE(IsActive("TransitionUiScreen"));
    StepSeconds(1);
    EXPECT_EQ(std::pair(stays, ends), std::pair(2, 2));
}

} // namespace
