/*
 * Plays the animations of a small rig and checks bone positions, shown sprites and raised events
 * at exact frames. The fixture parses RIG, gives it to a skeleton and collects its signals in
 * heard, while At reads where a bone is in the world. A step is 1/60 second and 100 rig units are
 * one world unit, which together explain most of the numbers. The last tests build other rigs, to
 * check canvases, drawing order and error messages.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// At rest the arm is at (1, 0) in the world and the hand at (1, 2). Right lasts a second, raises
// Go and Half and swaps the arm's sprite halfway; Up lasts half a second. Paw/{n} stands for two
// skins, Paw/1 and Paw/2.
constexpr const char* RIG = R"(
bones:
  arm: { position: [100, 0], hand: [0, 200] }
  other:
slots:
  arm: { sprites: { a: Streamer/Eyes/Open, b: Streamer/Eyes/Shut }, show: a }
  hand:
skins:
  Paw/{n}: { for: [1, 2], hand: "Streamer/{n}/Paw" }
  Winking: { arm.a: Streamer/Eyes/Wink }
animations:
  Right: { arm.move: { 0: 0 0, 1: 100 0 Linear }, events: { 0: Go, 0.5: Half }, arm.show: { 0.5: b } }
  Up: { length: 0.5, arm.move: 0 100 }
  Turn: { arm.rotate: 90, other.move: 0 300 }
  Alone: { whole: true, length: 1 }
  Twice: { use: { name: Right, at: 1, times: 2, speed: 2 } }
)";

Asset<SkeletonData> Parse(const std::string& yaml)
{
    return SkeletonData::From(Data::Parse(yaml, "rig.yaml"));
}

class SkeletonTest : public EngineTest {
protected:
    SkeletonTest()
    {
        skeleton->SetData(Parse(RIG));
        // The listener owns these connections, and tests use it as the owner of their own as well.
        skeleton->completed.Connect(&listener, [this] { heard.push_back("completed"); });
        skeleton->eventRaised.Connect(&listener, [this](const std::string& name) { heard.push_back(name); });
    }

    Vec2 At(std::string_view bone) const { return skeleton->BoneToWorld(bone).origin; }

    Ref<Skeleton> skeleton = Node::Create("rig")->Add<Skeleton>();
    Object listener;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, AFinishedAnimationCompletesOnceAndHoldsItsLastPose)
{
    skeleton->Play(0, "Right").completed.Connect(&listener, [&] { heard.push_back("entry"); });
    Step(59);
    EXPECT_THAT(heard, ElementsAre("Go", "Half"));
    Step();
    // The signal of the single entry comes before the one of the whole skeleton.
    EXPECT_THAT(heard, ElementsAre("Go", "Half", "entry", "completed"));
    Step(120);
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_TRUE(Near(At("hand"), {2, 2}));
    EXPECT_EQ(skeleton->ShownSprite("arm"), "Streamer/Eyes/Shut");
}

TEST_F(SkeletonTest, ALoopReportsEveryLapAtAnySpeed)
{
    skeleton->Play(0, "Up", true);
    Step(60);
    EXPECT_EQ(heard.size(), 2u);
    skeleton->SetTimeScale(0);
    Step(60);
    EXPECT_EQ(heard.size(), 2u);
    // One step now covers 90/60 = 1.5 seconds, which is three laps of Up, and each must be
    // reported.
    skeleton->SetTimeScale(90);
    Step();
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(SkeletonTest, StoppingATrackLeavesNothingBehindAndCompletesNothing)
{
    skeleton->SetDefaultMix(0.2f);
    skeleton->Play(0, "Up");
    skeleton->Play(3, "Right");
    // After 55 frames Right is 5 frames short of its end. It would complete during the fade of 12
    // frames that follows, if a stopped track still reported anything.
    Step(55);
    heard.clear();
    skeleton->Play(3, "default");
    Step(30);
    EXPECT_THAT(heard, ElementsAre());
    // Up on track 0 still holds the arm at y = 1; the shift and the sprite that came from Right
    // are gone.
    EXPECT_TRUE(Near(At("arm"), {1, 1}));
    EXPECT_EQ(skeleton->ShownSprite("arm"), "Streamer/Eyes/Open");
}

TEST_F(SkeletonTest, HigherTracksOverrideOnlyWhatTheyKeyUnlessWhole)
{
    // The higher track is started first, to show that the track's number decides and not the order
    // of the calls.
    skeleton->Play(1, "Turn");
    skeleton->Play(0, "Up");
    // Up lifts the arm to (1, 1), and Turn swings the hand from 2 above it to 2 on its left.
    // Neither keys what the other does, so both show.
    EXPECT_TRUE(Near(At("hand"), {-1, 1}));
    skeleton->Play(2, "Alone");
    // Alone has no keys, but as a whole animation it puts the bones back to their setup pose over
    // the lower tracks.
    EXPECT_TRUE(Near(At("hand"), {1, 2}));
}

TEST_F(SkeletonTest, MixingFadesBothWaysAndSurvivesInterruption)
{
    skeleton->SetDefaultMix(0.5f);
    skeleton->SetMix("Up", "Turn", 1);
    skeleton->Play(0, "Up");
    EXPECT_TRUE(Near(At("arm"), {1, 1})) << "the first animation has nothing to fade from";
    Step();
    skeleton->Play(0, "Turn");
    // Half of the one second set for this pair, so Up is half gone and Turn half there.
    Step(30);
    EXPECT_TRUE(Near(At("arm"), {1, 0.5f}));
    EXPECT_TRUE(Near(At("other"), {0, 1.5f}));
    skeleton->Play(0, "Up");
    // Cutting in on a fade must start from the mixed pose, without a jump to Turn's full 3 units.
    // The way back has no mix of its own and takes the default half second.
    EXPECT_TRUE(Near(At("other"), {0, 1.5f}));
    Step(31);
    EXPECT_TRUE(Near(At("other"), {0, 0}));
}

TEST_F(SkeletonTest, AQueuedGestureWaitsPlaysAndFadesOut)
{
    skeleton->PlayEmpty(2, 0.1f);
    const Ref<TrackEntry> gesture = skeleton->Queue(2, "Up", false, 0.25f);
    skeleton->QueueEmpty(2, 0.5f);
    // The delay of 0.25 seconds is 15 frames, so at 14 the arm hasn't moved.
    Step(14);
    EXPECT_TRUE(Near(At("arm"), {1, 0}));
    Step();
    EXPECT_EQ(skeleton->Current(2), gesture);
    // The gesture ends at frame 45, and frame 60 is 0.25 seconds into the fade of 0.5, hence half
    // the height. At 76 the fade is over and the entry is released.
    Step(45);
    EXPECT_THAT(heard, ElementsAre("completed"));
    EXPECT_TRUE(Near(At("arm"), {1, 0.5f}));
    Step(16);
    EXPECT_FALSE(gesture);
}

TEST_F(SkeletonTest, AQueueWaitsForTheEndOfTheCurrentLap)
{
    skeleton->Play(0, "Up", true);
    // Frame 40 lies in the second lap, which ends at frame 60; Right has to wait until then.
    Step(40);
    skeleton->Queue(0, "Right");
    Step(20);
    EXPECT_THAT(heard, ElementsAre("completed", "completed", "Go"));
}

TEST_F(SkeletonTest, ListenersMayChangeTracksOrDestroyTheNode)
{
    skeleton->Play(0, "Up").completed.Connect(&listener, [&] {
        skeleton->ClearTracks();
        skeleton->Play(0, "Right");
    });
    // This entry is due in the same frame as the one on track 0, whose listener clears it before
    // its turn.
    skeleton->Play(1, "Up").completed.Connect(&listener, [] { ADD_FAILURE() << "it was cleared first"; });
    Step(31);
    EXPECT_THAT(heard, ElementsAre("completed", "Go"));

    heard.clear();
    // The entry's signal comes first and destroys the node, so the skeleton's own "completed" is
    // never heard.
    skeleton->Play(0, "Up").completed.Connect(&listener, [&] { skeleton->GetNode().Destroy(); });
    skeleton->Play(1, "Up");
    Step(31);
    EXPECT_THAT(heard, ElementsAre());
}

TEST_F(SkeletonTest, UsedKeysAndEventsAreShiftedRepeatedAndSpedUp)
{
    skeleton->Play(0, "Twice");
    // Right starts at 1 second and takes 0.5 a lap at double speed. Frame 105 is 1.75 seconds, the
    // middle of the second lap, so the arm has moved by half of its 100.
    Step(105);
    EXPECT_TRUE(Near(At("arm"), {1.5f, 0}));
    Step(15);
    EXPECT_THAT(heard, ElementsAre("Go", "Half", "Go", "Half", "completed"));
}

TEST_F(SkeletonTest, SkinsCombineAndAnUnknownNameChangesNothing)
{
    EXPECT_EQ(skeleton->ShownSprite("hand"), "");
    skeleton->SetSkins({"Paw/1", "Winking", "Paw/2", "default"});
    // Paw/1 is valid, but the unknown Paw/9 must stop the whole change; the sprite below still
    // comes from Paw/2, the later of the two paws.
    EXPECT_THROW(skeleton->SetSkins({"Paw/1", "Paw/9"}), std::invalid_argument);
    EXPECT_THROW(skeleton->Play(0, "Dance"), std::invalid_argument);
    EXPECT_EQ(skeleton->ShownSprite("hand"), "Streamer/2/Paw");
    EXPECT_EQ(skeleton->ShownSprite("arm"), "Streamer/Eyes/Wink");
}

TEST_F(SkeletonTest, TintsDoNotCompoundOrReachOtherInstances)
{
    const Color tea{0.5f, 0.4f, 0.3f};
    const auto twin = skeleton->GetNode().Clone({})->Get<Skeleton>();
    twin->SetSkin("Paw/1");
    skeleton->SetSkin("Paw/1");
    skeleton->TintSlot("arm", tea);
    skeleton->TintSlot("hand", tea);
    skeleton->TintAttachment("Paw/1", "hand", "hand", tea);
    // Slot and attachment are both tinted, yet the result is tea once and not tea times tea.
    EXPECT_EQ(skeleton->ShownColor("hand"), tea);
    EXPECT_EQ(twin->ShownColor("hand"), Color::White());

    // Only the slot's tint belongs to the pose and is reset; the attachment keeps its own.
    skeleton->ReturnToSetupPose();
    EXPECT_EQ(skeleton->ShownColor("arm"), Color::White());
    EXPECT_EQ(skeleton->ShownColor("hand"), tea);
}

TEST_F(SkeletonTest, AFollowerKeepsToItsBoneInTheWorldAndOnACanvas)
{
    for (const auto& parent : {Ref<Node>(), Make("{ size: 100, Canvas: {} }")}) {
        const auto node =
            Make("{ Skeleton: {}, children: [{ BoneFollower: { skeleton: Node, bone: hand } }] }", parent);
        node->Get<Skeleton>()->SetData(Parse(RIG));
        node->Get<Skeleton>()->Play(0, "Turn");
        Step();
        // The arm is at 100 and the turned hand 200 to its left, so -100 in canvas units or -1 in
        // the world.
        EXPECT_TRUE(Near(node->Child(0).Position(), Vec2(parent ? -100 : -1, 0), 0.01f));
        EXPECT_NEAR(node->Child(0).Rotation(), 90, 0.01f);
    }
}

TEST_F(SkeletonTest, ASlotWithItsOwnOrderDrawsOverOtherThingsFromTheFirstFrame)
{
    const auto table = Sprite::FromPicture(Picture(1000, 1000, {0, 0, 255, 255}));
    // Puts the picture in the cache under a name, so that the YAML below can refer to it without a
    // file; it has to come first.
    Content::CacheSlot(typeid(Sprite), "Table") = table;
    Make("Camera: {}");
    Make("SpriteRenderer: { sprite: Table, order: 20 }");
    skeleton->SetData(Parse(R"(
        bones: { under: [-200, 0], over: }
        slots:
          under: { sprite: Table, scale: 0.1, color: "#000000" }
          over: { sprite: Table, scale: 0.1, color: "#000000", order: 25 }
        animations: { Aside: { over.move: 200 0 } })"));
    // No step follows before the drawing, so the slot must already be at its animated place in the
    // first picture.
    skeleton->Play(0, "Aside");

    const Picture picture = Renderer::DrawToPicture();
    // These pixels are 2 units left of the middle, the middle, and 2 units right of it. The table
    // hides the lower slot on the left, the middle shows that the upper slot has left its setup
    // place, and on the right it is drawn over the table.
    EXPECT_EQ(picture.At(170, 480).b, 255);
    EXPECT_EQ(picture.At(270, 480).b, 255);
    EXPECT_EQ(picture.At(370, 480).b, 0);
}

TEST_F(SkeletonTest, BadFilesNameTheLineAndTheFault)
{
    const std::pair<std::string, std::string> cases[] = {
        {"bonse: {}", "unknown key \"bonse\""},
        {"slots: { wing: }", "no bone \"wing\""},
        {"slots: { a: { sprite: No/Such } }", "no sprite \"No/Such\""},
        {"slots: { a: { show: b } }", "no attachment \"b\""},
        {"skins: { S: { a: X } }", "no slot \"a\""},
        {"include: No/Such", "no skeleton \"No/Such\""},
        {"include: [Streamer, Streamer/Rig]", "included twice"},
        {"animations: { default: }", "already"},
        {"animations: { A: { a.spin: 1 } }", "should end in"},
        {"animations: { A: { a.move: 1 } }", "\"x y\""},
        {"animations: { A: { a.scale: 1 OutBak } }", "OutBak"},
        {"animations: { A: { a.rotate: { 1: 0, 0.5: 1 } } }", "times must rise"},
        {"animations: { A: { use: A } }", "no earlier animation \"A\""},
        {"mixes: { default: { B: 1 } }", "no animation \"B\""},
    };
    for (const auto& [yaml, fault] : cases) {
        const auto read = [text = "bones: { a: }\n" + yaml] { Parse(text); };
        EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("rig.yaml:2"), HasSubstr(fault))));
    }
}

} // namespace
