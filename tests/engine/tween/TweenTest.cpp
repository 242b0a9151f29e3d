/*
 * Steps engine time by known amounts and compares a node's position, rotation and scale with
 * values worked out by hand. Steps within a test add up, so an expected number depends on the
 * steps before it. A counter raised through one shared action tells how many completions and
 * sequence calls ran.
 */
#include "engine/base/Names.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace {

class TweenTest : public EngineTest {
protected:
    float XAfter(float seconds)
    {
        StepSeconds(seconds);
        return node->Position().x;
    }

    Ref<Node> node = Node::Create("node");
    int calls = 0;
    Action countCall{node.Get(), [this] { ++calls; }};
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints)
{
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InSine, 0.0761f},  {Ease::OutSine, 0.3827f},  {Ease::InOutSine, 0.1464f}, {Ease::InQuad, 0.0625f},
        {Ease::OutQuad, 0.4375f}, {Ease::InOutQuad, 0.125f}, {Ease::InQuart, 0.0039f},   {Ease::InBack, -0.0641f},
        {Ease::OutBack, 0.8174f}, {Ease::OutBounce, 0.4727f}};
    for (const auto& [ease, expected] : atAQuarter) {
        EXPECT_NEAR(Eased(ease, 0.25f), expected, 1e-4f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.01f) << EnumName(ease);
    }
}

TEST_F(TweenTest, TheNewerOfTwoWinsAndReadsItsStartAfterItsDelay)
{
    node->TweenX(10, 1, Ease::Linear);
    // At 0.5 s the older tween has reached 5, and this one starts from there. After 0.05 of its
    // 0.25 s it stands at 5 * 0.8 = 4. The older one keeps running underneath, so x still ends at
    // 10 once this one is done.
    node->TweenX(0, 0.25f, Ease::Linear).Delay(0.5f);
    EXPECT_NEAR(XAfter(0.5f), 5, 1e-3f);
    EXPECT_NEAR(XAfter(0.05f), 4, 1e-3f);
    EXPECT_EQ(XAfter(0.2f), 0);
    EXPECT_EQ(XAfter(0.25f), 10);
}

TEST_F(TweenTest, RunsOnAnInactiveTargetAndDiesWithIt)
{
    const Ref<Node> other = Node::Create("other");
    // countCall is tied to node, which lives on, so its missing count shows that the tween itself
    // died with other.
    other->TweenX(1, 1).OnComplete(countCall);
    node->TweenX(1, 1).OnComplete(countCall);
    node->SetActive(false);
    other->Destroy();
    EXPECT_EQ(XAfter(1), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Tween::RunningCount(), 0);
}

TEST_F(TweenTest, KillingIsByTargetAndCallbacksMayKillAndStart)
{
    const Ref<Component> part = node->Add<Component>();
    Tween::Value(*part, 0.0f, 1.0f, 1, Ease::Linear, [](float) {}).OnComplete(countCall);
    node->TweenY(1, 0.5f).OnComplete(node.Get(), [&] {
        node->KillTweens();
        node->TweenX(-1, 0.5f);
    });
    // Ends in the same step as the y tween, which was started first and kills it before it
    // completes. The one call counted is from the tween on part, which KillTweens on node spares.
    node->TweenX(1, 0.5f).OnComplete(countCall);
    EXPECT_EQ(XAfter(1), -1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeStandsStill)
{
    Time::SetScale(0);
    node->TweenX(1, 1);
    node->TweenY(1, 1).Unscaled();
    StepSeconds(1);
    EXPECT_TRUE(Near(node->Position(), {0, 1}));
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsCallsAndMoves)
{
    // A round lasts 2 s with its pause, so 2.25 s in all is 0.25 s into the second round, where x
    // is 1 again.
    Sequence(*node).Call(countCall).Then(node->TweenX(4, 1, Ease::Linear)).With(node->TweenY(2, 0.5f)).Pause(1).Loop(2);
    EXPECT_NEAR(XAfter(0.5f), 2, 1e-3f);
    EXPECT_EQ(node->Position().y, 2);
    EXPECT_EQ(XAfter(1), 4);
    EXPECT_NEAR(XAfter(0.75f), 1, 1e-3f);
    EXPECT_EQ(XAfter(5), 4);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenTest, AYoyoPlaysItsPausesBackwardsToo)
{
    Sequence(*node).Then(node->TweenX(4, 1, Ease::Linear)).Pause(0.5f).Yoyo();
    // One pass lasts 1.5 s. At 2 s the way back is still in its pause; at 2.75 s it has 0.25 s of
    // the move left, so x is 1.
    EXPECT_NEAR(XAfter(2), 4, 1e-3f);
    EXPECT_NEAR(XAfter(0.75f), 1, 1e-3f);
    EXPECT_NEAR(XAfter(0.75f), 2, 1e-3f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayAndSpinsTheLongOne)
{
    node->SetRotation(-30);
    node->TweenRotation(30, 1, Ease::Linear);
    StepSeconds(0.25f);
    EXPECT_NEAR(node->Rotation(), 345, 0.01f);
    StepSeconds(0.75f);

    // The argument is the angle to end at, not the amount to turn: 30 to -690 is -720, and a
    // quarter of that leads to -150, read as 210.
    node->TweenSpin(-690, 1, Ease::Linear);
    StepSeconds(0.25f);
    EXPECT_NEAR(node->Rotation(), 210, 0.01f);
}

TEST_F(TweenTest, APathPassesThroughItsPointsAndAPunchComesToRest)
{
    node->TweenWorldPath({{0, 0}, {1, 1}, {2, 0}}, 1, Ease::Linear);
    node->PunchScale(Vec2(0.5f), 1, 2);
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(node->Position(), {1, 1}));
    EXPECT_TRUE(Near(node->Scale(), Vec2(1.5f)));
    StepSeconds(0.5f);
    EXPECT_TRUE(Near(node->Position(), {2, 0}));
    EXPECT_TRUE(Near(node->Scale(), Vec2(1)));
}

} // namespace
