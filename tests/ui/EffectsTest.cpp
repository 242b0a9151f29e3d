/*
 * Runs the small visual effects in a live engine and compares what they show at chosen moments
 * with worked values. The tests share one pattern: make a node from YAML, start the effect, step
 * the simulated time, then read the node or the callbacks counted so far. Because time moves in
 * whole frames, positions and alphas are mostly compared within a tolerance.
 */
#include "WidgetTest.h"
#include "engine/render/Particles.h"
#include "engine/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/effects/DraggableUiButton.h"
#include "ui/effects/ListVFXController.h"
#include "ui/effects/MoveEffects.h"
#include "ui/effects/MultiScoreBarUI.h"
#include "ui/effects/TransitionScreen.h"

using namespace CoreUI;

namespace {

using EffectsTest = WidgetTest;

// Readings are taken before stepping, so the first value of a case is what the node shows at the
// moment of enabling, before a frame has run. The second round starts from wherever the first left
// the node, which catches an effect that does not reset itself.
TEST_F(EffectsTest, EachRunsItsCourseFromEveryEnabling)
{
    using Reading = float (*)(Node&);
    const Reading scale = [](Node& node) { return node.Scale().x; };
    const Reading angle = [](Node& node) { return SignedDegrees(node.Rotation()); };
    const Reading alpha = [](Node& node) { return node.Get<Tinted>()->Alpha(); };
    const Reading x = [](Node& node) { return node.Position().x; };

    // Values lie `interval` seconds apart. The first AutoZoomUI grows from 1 to 2 in 0.25 s and
    // shrinks back in 0.5 s, so quarter-second readings give 1, 2, 1.5, 1, 2. ScaleLoopingUi
    // multiplies the node's own scale: 2 times 0.5 and 2 times 2 give 1 and 4.
    const struct {
        std::string effect;
        Reading read;
        float interval;
        std::vector<float> values;
    } cases[] = {
        {"AutoZoomOnEnable: { duration: 0.5 }", scale, 0.25f, {0, 0.5f, 1, 1}},
        {"AutoZoomUI: { minSize: 1, maxSize: 2, zoominDuration: 0.25, zoomoutDuration: 0.5 }",
         scale,
         0.25f,
         {1, 2, 1.5f, 1, 2}},
        {"AutoZoomUI: { minSize: 3, maxSize: 4, zoominDuration: 0.25 }", scale, 0.25f, {1, 1}},
        {"ScaleLoopingUi: { minMultiScale: 0.5, maxMultiScale: 2 }, scale: 2", scale, 0.5f, {1, 4, 1, 4}},
        {"AutoRotatingZ: {}", angle, 0.25f, {30, 0, -30, 0, 30}},
        {"LikeIconRotating: {}", angle, 0.25f, {0, 0, 0, 15, 3.5f, 0, 0, 0, 15}},
        {"LikeIconRotating: { angle: 0 }, rotation: 7", angle, 0.75f, {7, 7}},
        {"AutoFadeOnEnable: { duration: 0.5 }", alpha, 0.25f, {0, 0.75f, 1}},
        {"SharpenOnEnable: { duration: 0.5 }", alpha, 0.25f, {0, 0.5f, 1}},
        {"AutoFadingImage: { time: 1, delay: 0.5 }", alpha, 0.5f, {1, 1, 0, 0.5f, 1, 1, 0}},
        {"AutoFadingSpriteRend: { time: 1 }", alpha, 0.75f, {1, 0, 0.75f}},
        {"AutoMovingAnchorPosEffect: { beginPos: -10, endPos: 30 }", x, 0.5f, {-10, 30, -10, 30}},
    };
    for (const auto& [effect, read, interval, values] : cases) {
        // The node is made inactive so that the loop below, and not its creation, does the first
        // enabling.
        Node& node = Make<Tinted>("{ size: 100, active: false, Image: {}, " + effect + " }")->GetNode();
        for (int enabling = 0; enabling < 2; ++enabling) {
            node.SetActive(true);
            for (const float value : values) {
                EXPECT_NEAR(read(node), value, 0.02f) << effect;
                StepSeconds(interval);
            }
            node.SetActive(false);
        }
    }
}

TEST_F(EffectsTest, AFlyerStopsDriftingAndShrinksOntoItsGoal)
{
    for (const bool onACurve : {true, false}) {
        const auto mover = Make<MoveAlongCurve>(R"(
            anchor: stretch
            children:
              - { MoveAlongCurve: {}, AutoMovingAnchorPosEffect: { endPos: 20 } }
              - { name: bend, position: [300, 100] }
              - { name: goal, position: [0, 500] })");
        Box& flyer = mover->GetBox();
        Box& goal = *flyer.Parent()->Find("goal")->AsBox();
        int arrivals = 0;
        if (onACurve)
            mover->MoveUi(flyer, goal, *flyer.Parent()->Find("bend"), 1, Counting(arrivals));
        else
            mover->MoveCenterUi(flyer, goal, 1, Counting(arrivals));

        StepSeconds(1);
        EXPECT_EQ(flyer.Position().x > 200, onACurve);
        EXPECT_EQ(arrivals, 0);
        StepSeconds(1);
        EXPECT_EQ(arrivals, 1);
        EXPECT_TRUE(Near(flyer.Position(), goal.Position(), 0.1f));
        EXPECT_EQ(flyer.Scale(), Vec2(0));
    }
}

TEST_F(EffectsTest, ADraggableButtonStillClicks)
{
    std::string heard;
    const auto note = [&heard](char event) {
        return [&heard, event](auto&&...) {
            // A drag reports many moves, and dropping repeats leaves one '-' however many frames
            // it takes.
            if (!heard.ends_with(event))
                heard += event;
        };
    };
    const auto button = Make<DraggableUiButton>("{ include: UI/IconButton, DraggableUiButton: {} }");
    button->SetUpButton({&Ui(), note('v')}, {&Ui(), note('^')}, {&Ui(), note('-')});
    button->GetNode().Get<Button>()->clicked.Connect(&Ui(), note('!'));
    Drag({270, 480}, {270, 800});
    Tap(Vec2(270, 480));
    // The drag gives press, move and release without a click; the tap gives press, release and
    // then the click.
    EXPECT_EQ(heard, "v-^v^!");
}

TEST_F(EffectsTest, GlitterMovesOnlyToAGivenParent)
{
    const auto glitter = Make<ListVFXController>("{ include: UI/Glitter, position: [100, 0] }");
    glitter->Play({}, false);
    // A hundred box units make one world unit, so x 100 reads as 1. Under the new parent below,
    // the glitter sits at the parent's own (0, 3) and its old offset is gone.
    EXPECT_TRUE(Near(glitter->GetNode().WorldPosition(), {1, 0}));
    glitter->Play(Make<Tinted>("{ size: 10, position: [0, 300], Image: {} }")->GetNode(), true);
    StepSeconds(3);
    EXPECT_TRUE(Near(glitter->GetNode().WorldPosition(), {0, 3}));
    EXPECT_GT(glitter->ps.front()->Count(), 0);
}

TEST_F(EffectsTest, TheScoreBarReportsEachBandOnce)
{
    std::vector<int> heard;
    const auto bar = Make<MultiScoreBarUI>("include: UI/MultiScoreBar");
    bar->StartChoosing({&Ui(), [&](int multiplier) { heard.push_back(multiplier); }});
    StepSeconds(2.25f);
    EXPECT_EQ(bar->StopChoosing(), 10);
    StepSeconds(1);
    // The marker sweeps up and back, and the bands where it turns, 10 and 2, appear once per visit
    // and not twice. The list ends with the 10 that stopping returned, so the extra second added
    // nothing.
    EXPECT_THAT(heard, testing::ElementsAre(2, 3, 5, 10, 5, 3, 2, 3, 5, 10));
}

TEST_F(EffectsTest, TheMascotStaysWhileTheScreenIsCovered)
{
    int stays = 0, ends = 0;
    const auto transition = Make<TransitionScreen>("include: UI/MascotTransition");
    transition->RunTransition(Counting(stays), Counting(ends));
    // The 0.9 seconds count from the first callback, when the screen is already covered. The
    // second callback must then come within one more second.
    Until([&] { return stays == 1; });
    StepSeconds(0.9f);
    EXPECT_EQ(transition->zoomCircleTf->Scale(), Vec2(0));
    EXPECT_EQ(transition->dogTf->Scale(), Vec2(1));
    Until([&] { return ends == 1; }, 1);
    EXPECT_FALSE(transition->IsNodeActive());
}

} // namespace
