/*
 * Plays the animated hands that show a player what gesture to make, and checks their pace, their
 * aim and how they go away. Timing is read from the hand's own pictures, which swap when the
 * finger presses, and aim from the hand's world position. Hiding comes in two forms that the tests
 * keep apart: `Hide(false)` fades out over some frames, while `Hide(true)` is used where things
 * must stop at once.
 */
#include "WidgetTest.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"
#include "ui/guides/RotatingGuide.h"
#include "ui/guides/SwipeFoodGuide.h"
#include "ui/guides/SwipeGuideUIController.h"
#include "ui/guides/TapGuide.h"
#include "ui/guides/TapHoldGuide.h"

using namespace CoreUI;

namespace {

class GuidesTest : public WidgetTest {
protected:
    // From one press of the finger to the next.
    float Period(const HandGuide& guide)
    {
        const auto untilPress = [&] {
            Until([&] { return guide.hand->GetSprite() == guide.hand1; });
            Until([&] { return guide.hand->GetSprite() == guide.hand2; });
            return Time::Now();
        };
        const double first = untilPress();
        return static_cast<float>(untilPress() - first);
    }

    static Vec2 Fingertip(const HandGuide& guide) { return guide.hand->GetNode().WorldPosition(); }
};

// All four guides run together and are measured in turn, so the later ones have been looping for a
// while by then. The tolerance of 0.04 s is a little over two frames. After `Hide(false)` a guide
// is still active one frame later and inactive within a quarter of a second.
TEST_F(GuidesTest, EachHandLoopsAtItsPaceAndFadesAway)
{
    const auto tap = Make<TapGuide>("include: UI/TapGuide");
    const auto food = Make<SwipeFoodGuide>("include: UI/SwipeFoodGuide");
    const auto line = Make<SwipeGuideUIController>("include: UI/SwipeGuide");
    const auto hold = Make<TapHoldGuide>("include: UI/TapHoldGuide");
    tap->ShowByAnchorPos({260, -3});
    food->Show({0, 0}, {0, 3});
    line->Show(960, {0, 0}, 30, 0);

    const std::pair<Ref<HandGuide>, float> periods[] = {{tap, 1.05f}, {food, 1.85f}, {line, 2.4f}, {hold, 2.55f}};
    for (const auto& [guide, period] : periods) {
        SCOPED_TRACE(guide->GetTypeName());
        EXPECT_NEAR(Period(*guide), period, 0.04f);
        guide->Hide(false);
        Step();
        EXPECT_TRUE(guide->IsNodeActive());
        StepSeconds(0.25f);
        EXPECT_FALSE(guide->IsNodeActive());
    }
}

TEST_F(GuidesTest, TheFilledRingFadesAtOnceAndTheHandLingersAMoment)
{
    const auto guide = Make<TapHoldGuide>("include: UI/TapHoldGuide");
    // Times count from the moment the ring is full. A tenth of a second later the ring and its
    // icon are fading while the hand is still opaque; after another tenth the ring is gone and the
    // hand partly visible.
    Until([&] { return guide->circle->Fill() == 1; });
    StepSeconds(0.1f);
    EXPECT_EQ(guide->hand->Alpha(), 1);
    EXPECT_LT(guide->circle->Alpha(), 0.8f);
    EXPECT_LT(guide->circleIcon->Alpha(), 0.8f);
    StepSeconds(0.1f);
    EXPECT_EQ(guide->circle->Alpha(), 0);
    EXPECT_GT(guide->hand->Alpha(), 0.3f);
}

TEST_F(GuidesTest, TheTapHandPointsAtABoxOrAWorldPoint)
{
    const auto guide = Make<TapGuide>("include: UI/TapGuide");
    guide->ShowByWorldPos({2, -3});
    EXPECT_TRUE(Near(Fingertip(*guide), {2, -3}));

    // The child's corner anchor is (300, -300) in the 600 box, and its position moves it to (250,
    // -220). The offset of (-70, 20) then gives (180, -200), which is (1.8, -2) in world units.
    // The last argument mirrors the hand, hence the x scale of -1.
    const auto button =
        Make<Image>("{ size: 600, children: [{ anchor: bottom-right, position: [-50, 80], Image: {} }] }");
    guide->ShowTapGuide(button->GetBox(), {-70, 20}, true);
    EXPECT_TRUE(Near(Fingertip(*guide), {1.8f, -2}));
    EXPECT_EQ(guide->GetNode().Scale(), Vec2(-1, 1));
}

TEST_F(GuidesTest, TheTapHandComesBackWhenShownDuringItsFade)
{
    const auto guide = Make<TapGuide>("include: UI/TapGuide");
    guide->ShowByAnchorPos({0, 0});
    StepSeconds(0.5f);
    guide->Hide(false);
    Step(3);
    // The fade is three frames old here and would have switched the guide off well within the next
    // half second, so showing it again has to cancel the fade and not just restore the alpha.
    guide->ShowByAnchorPos({100, 0});
    StepSeconds(0.5f);
    EXPECT_TRUE(guide->IsNodeActive());
    EXPECT_EQ(guide->hand->Alpha(), 1);
}

TEST_F(GuidesTest, AHandsTimerEndsWhenTheHandIsHidden)
{
    // Being static, the list can be used by lambdas that capture nothing, and it is emptied in
    // case the test runs again in the same process.
    static std::vector<float> ran;
    ran.clear();
    const auto guide = Make<RotatingGuide>("include: UI/RotatingGuide");
    guide->ShowByAnchorPos({0, 0}, 100, 30);
    guide->StartDelayAction(0, [] { ran.push_back(0); });
    guide->StartDelayAction(0.5f, [] { ran.push_back(0.5f); });
    guide->StartDelayAction(1, [] { ran.push_back(1); });
    EXPECT_EQ(ran, std::vector<float>{0});
    StepSeconds(0.55f);
    EXPECT_EQ(ran, (std::vector<float>{0, 0.5f}));
    // The last timer has 0.45 seconds left when the hand is hidden. The list staying at two
    // entries a full second later shows that the timer was dropped.
    guide->Hide(true);
    StepSeconds(1);
    EXPECT_EQ(ran.size(), 2);
}

TEST_F(GuidesTest, TheSwingGoesBothWaysWhateverTheSigns)
{
    const auto guide = Make<RotatingGuide>("include: UI/RotatingGuide");
    // A radius of 200 is 2 world units. Swung 30 degrees, the fingertip moves 2 * sin 30 = 1
    // sideways and drops 2 * (1 - cos 30) = 0.27, so from (1, 1) it reaches (2, 0.73) and (0,
    // 0.73). The negative arguments must not change that.
    guide->ShowByWorldPos({1, 1}, -200, -30);
    EXPECT_TRUE(Near(Fingertip(*guide), {1, 1}));
    StepSeconds(1.15f);
    EXPECT_TRUE(Near(Fingertip(*guide), {2, 0.73f}, 0.02f));
    StepSeconds(0.8f);
    EXPECT_TRUE(Near(Fingertip(*guide), {0, 0.73f}, 0.02f));

    guide->Hide(true);
    const float rotation = guide->rotater->Rotation();
    StepSeconds(0.3f);
    EXPECT_EQ(guide->rotater->Rotation(), rotation);
}

TEST_F(GuidesTest, TheFoodHandKeepsItsPointsUntilHidden)
{
    const auto guide = Make<SwipeFoodGuide>("include: UI/SwipeFoodGuide");
    guide->Show({-2, -4}, {0, 3});
    // The guide is already showing, so these points are ignored, and it travels between the first
    // pair. After the `Hide` below, the same call is accepted.
    guide->Show({1, 1}, {2, 2});
    EXPECT_TRUE(Near(Fingertip(*guide), {-2, -4}));
    StepSeconds(1.35f);
    EXPECT_TRUE(Near(Fingertip(*guide), {0, 3}));

    guide->Hide();
    guide->Show({1, 1}, {2, 2});
    StepSeconds(1.35f);
    EXPECT_TRUE(Near(Fingertip(*guide), {2, 2}));
}

} // namespace
