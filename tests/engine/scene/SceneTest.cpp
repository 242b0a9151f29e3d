/*
 * Drives nodes and components through creation, frames, cloning, changes of parent and
 * destruction. Diarist writes each hook it hears into the shared journal, and the tests compare
 * its order with the expected one. Tests clear the journal after their setup when creation isn't
 * of interest. The later tests check transforms, box layout and scene loading by their results and
 * don't need the journal.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/content/Registry.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

std::vector<std::string> journal;

// Writes down every hook it hears.
struct Diarist : Component {
    Ref<Node> friendNode;
    int number = 0;
    Action eachFrame;

    void Describe(Fields& fields) override { fields("friendNode", friendNode)("number", number); }
    void Note(const std::string& what) const { journal.push_back(GetNode().Name() + " " + what); }

    // Shows whether references from the YAML were already bound when creation ran.
    void OnCreate() override { Note(friendNode ? "create bound" : "create"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFirstFrame() override { Note("first"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateFrame() override { Note("late"); }
    void OnFrame() override
    {
        Note("frame");
        eachFrame();
    }

    // Both parameters are taken by value, because the coroutine keeps them while it is suspended,
    // long after the caller's temporaries are gone.
    Routine NoteAfter(Wait wait, std::string what)
    {
        co_await wait;
        Note(what);
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest()
    {
        // Registered so that the YAML in these tests can name the component.
        Registry::Add<Diarist>();
        journal.clear();
    }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder)
{
    Step();
    const Ref<Diarist> a = Node::Create("a")->Add<Diarist>();
    a->Start(a->NoteAfter(Wait::FrameEnd(), "frame end"));
    a->Start(a->NoteAfter(Wait::Seconds(0), "routine"));
    a->GetNode().TweenX(1, 0).OnComplete(a.Get(), [&] { a->Note("tween"); });
    // Destroyed before its first frame, b hears neither OnFirstFrame nor OnFrame, but its
    // OnDestroy still comes at the very end of the step.
    Node::Create("b")->Add<Diarist>()->GetNode().Destroy();
    journal.clear();

    Step();
    EXPECT_THAT(journal, ElementsAre("a first", "a frame", "a tween", "a routine", "a animate", "a late", "a frame end",
                                     "b destroy"));
    journal.clear();
    Step();
    EXPECT_THAT(journal, ElementsAre("a physics", "a frame", "a animate", "a late"));
}

TEST_F(SceneTest, PhysicsFollowsScaledTimeAndAStallDoesNotSkipAhead)
{
    Node::Create("a")->Add<Diarist>();
    StepSeconds(1);
    // One second holds 50 physics steps, one each 0.02 seconds, although the frames run at 60 a
    // second.
    EXPECT_EQ(std::ranges::count(journal, "a physics"), 50);

    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_EQ(std::ranges::count(journal, "a physics"), 50);

    Time::SetScale(1);
    // A frame of 30 seconds may move the clock by no more than MAX_DELTA, so a stall isn't made up
    // for afterwards.
    engine.RunFrame(30);
    EXPECT_NEAR(Time::Now(), 1 + Time::MAX_DELTA, 1e-3);
}

TEST_F(SceneTest, EverythingIsBoundAndCreatedBeforeAnythingIsEnabled)
{
    Make("children: [{name: a, Diarist: {friendNode: b}}, {name: b, active: false, Diarist: }]");
    // The reference from a to b is bound although b comes later in the text. Being inactive, b is
    // created but not enabled.
    EXPECT_THAT(journal, ElementsAre("a create bound", "b create", "a enable"));
}

TEST_F(SceneTest, HandlesAndCallbacksDieWithTheirObject)
{
    const Ref<Node> parent = Make("children: [{name: a, Diarist: }]");
    const Ref<Diarist> child = parent->GetInChildren<Diarist>();
    Signal<> signal;
    signal.Connect(child.Get(), [] { journal.emplace_back("called"); });
    journal.clear();

    parent->Destroy();
    // The listener's owner is already destroyed, so this must not add "called" to the journal.
    signal.Emit();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    Step();
    EXPECT_THAT(journal, ElementsAre("a disable", "a destroy"));
    EXPECT_EQ(Scene::NodeCount(), 0);

    const Ref<Diarist> careless = Node::Create("b")->Add<Diarist>();
    // The owner is alive, so the callback runs and fails on the dead handle inside it. Two frames
    // give two errors, which shows that the failure neither stops the engine nor disconnects the
    // callback.
    careless->eachFrame = {careless.Get(), [&] { child->Note("from beyond"); }};
    Step(2);
    EXPECT_EQ(log.TakeErrors("missing or destroyed"), 2);
}

TEST_F(SceneTest, ACloneKeepsLiveValuesAndRemapsOnlyItsOwnReferences)
{
    const Ref<Node> world = Make(R"(
children:
  - name: outside
  - name: cup
    Diarist: { friendNode: straw }
    children: [{ name: straw, Diarist: { friendNode: outside } }]
)");
    const Ref<Node> cup = world->Find("cup");
    cup->Get<Diarist>()->number = 7;
    cup->Find("straw")->SetPosition({1, 2});

    const Ref<Node> copy = cup->Clone(world);
    const Ref<Node> straw = copy->Find("straw");
    EXPECT_EQ(copy->Name(), "cup(Clone)");
    EXPECT_EQ(copy->Get<Diarist>()->number, 7);
    // The straw lies inside the cloned cup, so the copy points to its own straw; the node outside
    // the cup stays shared.
    EXPECT_TRUE(copy->Get<Diarist>()->friendNode == straw);
    EXPECT_TRUE(straw->Get<Diarist>()->friendNode == world->Find("outside"));
    EXPECT_TRUE(Near(straw->Position(), {1, 2}));
}

TEST_F(SceneTest, ChangingParentCanKeepTheWorldPlacement)
{
    const Ref<Node> world = Make(R"(
children:
  - { name: from, position: [3, 0], rotation: 90, scale: 2, children: [{ name: a, position: [1, 0], rotation: -120 }] }
  - { name: to, size: 400, position: [0, 5], scale: 0.5 }
)");
    const Ref<Node> a = world->Find("a");
    EXPECT_FLOAT_EQ(a->Rotation(), 240);

    a->SetParent(world->Find("to"), Keep::World);
    // The offset of 1 is doubled and turned by 90 degrees, which puts a at (3, 2). World scale 2
    // under a parent of 0.5 needs a local 4, and the rotations add up to 90 + 240 = 330.
    EXPECT_TRUE(Near(a->WorldPosition(), {3, 2}));
    EXPECT_TRUE(Near(a->Scale(), {4, 4}));
    EXPECT_FLOAT_EQ(a->Rotation(), 330);
    // The world is an ancestor of a, so this would close a loop in the tree.
    EXPECT_THROW(world->SetParent(a, Keep::Local), std::logic_error);
}

TEST_F(SceneTest, BoxesFollowTheirParentsRectangle)
{
    const Ref<Box> parent = Make(R"(
size: [400, 200]
children:
  - { name: corner, anchor: top-right, position: [-10, -20] }
  - { name: inset, anchor: stretch, pivot: 0, margin: [10, 20, 30, 40] }
)")
                                .As<Box>();
    const Ref<Box> inset = parent->Find("inset").As<Box>();
    // The parent is centred on the origin, so its top right corner is (200, 100), and the offset
    // leads to (190, 80).
    EXPECT_TRUE(Near(parent->Find("corner")->WorldPosition(), {190, 80}));

    parent->SetSize({600, 300});
    EXPECT_TRUE(Near(parent->Find("corner")->WorldPosition(), {290, 130}));
    // Margins are left, bottom, right, top: 600 - 10 - 30 = 560 and 300 - 20 - 40 = 240. With its
    // pivot at 0 the box sits at its lower left corner, (-300 + 10, -150 + 20).
    EXPECT_TRUE(Near(inset->Size(), {560, 240}));
    EXPECT_TRUE(Near(inset->WorldPosition(), {-290, -130}));
}

TEST_F(SceneTest, AMissingSceneLeavesTheOldOneStanding)
{
    const Ref<Node> node = Node::Create("a");
    Scene::Load("Nowhere");
    Step();
    EXPECT_EQ(log.TakeErrors("scenes/Nowhere.yaml"), 1);
    EXPECT_TRUE(node);
}

} // namespace
