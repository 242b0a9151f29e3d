/*
 * Starts coroutines and timers on a component and steps the engine by frames of 1/60 second to see
 * when they go on, stop or fail. Runner offers the routines and counts how far they get. The
 * fixture hangs its node under a parent, so that a test can switch off or destroy a routine's
 * surroundings from above.
 */
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace {

struct Runner : Component {
    int count = 0;
    RoutineHandle handle;
    Action atTwo;

    Routine Count()
    {
        // The first round runs within Start, before any frame, so the count is 1 as soon as Start
        // returns.
        while (true) {
            if (++count == 2)
                atTwo();
            co_await Wait::NextFrame();
        }
    }

    Routine Slide()
    {
        co_await GetNode().TweenX(1, 0.5f);
        ++count;
    }

    Routine SlideAndFail()
    {
        co_await Slide();
        throw std::runtime_error("spilled the tea");
    }

    Routine Outer()
    {
        co_await SlideAndFail();
        count = 100;
    }
};

class RoutineTest : public EngineTest {
protected:
    // Declared in this order because each initializer uses the member before it.
    Ref<Node> parent = Node::Create("parent");
    Ref<Runner> runner = Node::Create("runner", parent)->Add<Runner>();
    int calls = 0;
    Action countCall{runner.Get(), [this] { ++calls; }};
};

TEST_F(RoutineTest, EndsWithItsNodeButNotWithItsComponent)
{
    runner->Start(runner->Count());
    EXPECT_EQ(runner->count, 1);
    runner->SetEnabled(false);
    Step();
    EXPECT_EQ(runner->count, 2);

    parent->SetActive(false);
    // On an inactive node Start doesn't even run the first round: the count is still 2 at the end.
    EXPECT_FALSE(runner->Start(runner->Count()).IsRunning());
    parent->SetActive(true);
    Step(3);
    EXPECT_EQ(runner->count, 2);
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsNode)
{
    runner->atTwo = {runner.Get(), [&] { runner->handle.Stop(); }};
    // The handle is assigned before atTwo needs it, since the count reaches 2 only in the next
    // step.
    runner->handle = runner->Start(runner->Count());
    Step(3);
    EXPECT_EQ(runner->count, 2);

    runner->count = 0;
    runner->atTwo = {runner.Get(), [&] { parent->Destroy(); }};
    const RoutineHandle handle = runner->Start(runner->Count());
    Step(3);
    EXPECT_FALSE(runner);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, TimersKeepTheirOwnClocks)
{
    runner->After(0, countCall);
    runner->AfterFrameEnds(0, countCall);
    EXPECT_EQ(calls, 2);

    Time::SetScale(0);
    runner->After(0.5f, countCall);
    runner->AfterRealTime(0.5f, countCall);
    runner->AfterFrameEnds(2, countCall);
    Step();
    EXPECT_EQ(calls, 2);
    Step();
    EXPECT_EQ(calls, 3);
    // Thirty frames have now passed, half a second of real time. Scaled time has stood still, so
    // the first timer still has its full 30 frames to go.
    Step(28);
    EXPECT_EQ(calls, 4);

    Time::SetScale(1);
    Step(29);
    EXPECT_EQ(calls, 4);
    Step();
    EXPECT_EQ(calls, 5);
}

TEST_F(RoutineTest, AFailureEndsTheWholeChainAndIsLogged)
{
    runner->Start(runner->Outer());
    StepSeconds(0.5f);
    // Slide finished and counted 1; the exception then passed through Outer, which never got to
    // set 100.
    EXPECT_EQ(runner->count, 1);
    EXPECT_EQ(log.TakeErrors("spilled the tea (in a routine of Runner)"), 1);
}

TEST_F(RoutineTest, KillingAnAwaitedTweenEndsTheRoutine)
{
    const RoutineHandle handle = runner->Start(runner->Slide());
    runner->GetNode().KillTweens();
    StepSeconds(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(runner->count, 0);
}

} // namespace
