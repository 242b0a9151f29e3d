/*
 * Sends presses, moves and releases through the simulated device and checks who hears them: the
 * polled Pointer state, components that listen for presses and drags, or buttons. Order on screen,
 * clips, groups, covers and shields decide who gets a press, and whoever got it goes on to hear
 * the release. The last test compares the list of touch targets with what real taps at those
 * points click.
 */
#include "engine/widgets/Pointer.h"

#include "TouchTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/TouchTargets.h"

namespace {

// Notes each event it hears as a word, so that a test can compare the whole order at once. Take
// hands over the words and clears them, so a check covers only what came since the one before.
class Recorder : public Component, public PressListener, public DragListener {
public:
    Action onPress;

    std::string Take() { return std::exchange(_heard, {}); }

    void OnPress(const PointerEvent&) override
    {
        // Noted before the call, since onPress may destroy this component.
        _heard += "press ";
        onPress();
    }
    void OnRelease(const PointerEvent&) override { _heard += "release "; }
    void OnClick(const PointerEvent&) override { _heard += "click "; }
    void OnDragBegin(const PointerEvent&) override { _heard += "begin "; }
    void OnDrag(const PointerEvent&) override { _heard += "drag "; }
    void OnDragEnd(const PointerEvent&) override { _heard += "end "; }

private:
    std::string _heard;
};

class PointerTest : public TouchTest {
protected:
    // The names of the buttons that a tap clicks.
    std::string ClickedAt(Vec2 point)
    {
        // The connections are made in the name of this local object, which goes away on return, so
        // that they do not outlast the string they write to.
        Object listener;
        std::string clicked;
        for (const Ref<Button>& button : canvas->GetAllInChildren<Button>())
            button->clicked.Connect(&listener, [&clicked, button] { clicked += button->GetNode().Name(); });
        Tap(point);
        return clicked;
    }
};

TEST_F(PointerTest, TapsWithinOneFrameAreSeenInOrderWhereTheyHappened)
{
    for (const Vec2 point : {Vec2(100, 200), Vec2(-300, 0)}) {
        device.Post({DeviceEvent::Kind::Press, PixelOf(point)});
        device.Post({DeviceEvent::Kind::Release, PixelOf(point)});
    }
    // All four events were posted before the first step, yet a press and its release show up in
    // separate frames, so two taps take four steps. Canvas points are 100 to a world unit: (100,
    // 200) is (1, 2).
    for (const Vec2 world : {Vec2(1, 2), Vec2(-3, 0)}) {
        Step();
        EXPECT_TRUE(Pointer::WentDown() && Pointer::IsHeld() && !Pointer::WentUp());
        EXPECT_TRUE(Near(Pointer::WorldPosition(), world));
        EXPECT_TRUE(Near(Camera::OnScreen().front()->ScreenToWorld(Pointer::ScreenPosition()), world));
        Step();
        EXPECT_TRUE(!Pointer::WentDown() && !Pointer::IsHeld() && Pointer::WentUp());
    }
    Step();
    EXPECT_FALSE(Pointer::WentUp());
}

TEST_F(PointerTest, TheTopmostElementThatTakesTouchesGetsThePress)
{
    // The second string is the button that a tap in the centre clicks. An empty one means that the
    // front element took the touch and nothing was clicked, as with a locked button or an
    // invisible image that takes touches. "back" means that the touch went past the front element,
    // as with a plain image, a scale of zero or a part cut off by a clip.
    const std::pair<std::string, std::string> cases[] = {
        {"{ name: front, Button: {} }", "front"},
        {"{ name: front, Image: {}, Button: {}, Canvas: { mode: Nested, order: -1 } }", "back"},
        {"{ name: front, Button: {}, size: 0, children: [{ Image: { takesTouches: true } }] }", "front"},
        {"{ Image: {} }", "back"},
        {"{ Image: { takesTouches: true, color: '#00000000' } }", ""},
        {"{ Image: {}, Button: { enabled: false } }", ""},
        {"{ Button: { interactable: false } }", ""},
        {"{ Button: {}, scale: 0 }", "back"},
        {"{ Image: {}, Slider: {} }", "back"},
        {"{ CanvasGroup: { takesTouches: false }, children: [{ Button: {} }] }", "back"},
        {"{ CanvasGroup: { interactable: false }, children: [{ Button: {} }] }", ""},
        {"{ Clip: {}, position: [200, 0], children: [{ Button: {}, size: 900 }] }", "back"},
    };
    for (const auto& [front, expected] : cases) {
        Show("- { name: back, Image: {}, Button: {} }\n- " + front);
        EXPECT_EQ(ClickedAt({0, 0}), expected) << front;
        // The next case needs a screen without this one's buttons.
        canvas->Destroy();
    }
}

TEST_F(PointerTest, CoversLetAPressIntoTheWorldAndShieldsDoNot)
{
    const Ref<Recorder> tool = Make("CircleCollider: { radius: 1, pressable: true }")->Add<Recorder>();
    Show(R"(
- { name: cover, anchor: stretch, Image: { takesTouches: true } }
- { name: popup, active: false, TouchShield: {}, children: [{ name: close, Button: {} }] })");

    Down({0, 0});
    EXPECT_TRUE(Pointer::WentDown());
    Step();
    Up();
    EXPECT_EQ(tool->Take(), "press begin drag drag release click end ");

    // A popup that opens under the finger does not keep the release, even one outside the window.
    Down({0, 0});
    canvas->Find("popup")->SetActive(true);
    Move({2000, 0});
    Up();
    // The tool got the press, so it also hears the release and the end of the drag, but no click,
    // as the finger was no longer on it.
    EXPECT_EQ(tool->Take(), "press begin drag drag release end ");

    // The popup's shield is up now, so neither the polled state nor the tool learns of the press.
    // The release is still reported by WentUp.
    Down({0, 0});
    EXPECT_FALSE(Pointer::WentDown() || Pointer::IsHeld());
    Up();
    EXPECT_TRUE(Pointer::WentUp());
    EXPECT_EQ(ClickedAt({0, 0}), "close");
    EXPECT_EQ(tool->Take(), "");
}

TEST_F(PointerTest, ListenersMayDeactivateAndDestroyMidEvent)
{
    Show("- { name: dish }");
    const Ref<Node> dish = canvas->Find("dish");
    const Ref<Recorder> first = dish->Add<Recorder>();
    const Ref<Recorder> second = dish->Add<Recorder>();

    Drag({0, 0}, {40, 0}, 2);
    Up();
    EXPECT_EQ(first->Take(), "press begin drag drag release click end ");

    first->onPress = {dish.Get(), [&] { dish->SetActive(false); }};
    Drag({0, 0}, {40, 0});
    Up();
    // The press deactivated the dish, which ends the gesture: a release follows, but no drag,
    // click or end.
    EXPECT_EQ(first->Take(), "press release ");

    dish->SetActive(true);
    first->onPress = {dish.Get(), [&] { canvas->Destroy(); }};
    Drag({0, 0}, {40, 0});
    Up();
    // The canvas went away during the first listener's press, with the second listener still to
    // come on the same node. The remaining moves and the release have to cope with that too.
    EXPECT_FALSE(second);
}

TEST_F(PointerTest, TargetsAreWhatAFingerCouldPress)
{
    Make("{ name: food, position: [0, -5], CircleCollider: { pressable: true } }");
    Make("{ name: shielded, position: [0, 5], CircleCollider: { pressable: true } }");
    // covered lies wholly under the image, which spans -60 to 360, while peeking sticks out from
    // -150 to -60. On a canvas 1080 wide, onTheEdge still shows its part from 520 to 540. clipped
    // hangs below its clip, and the shield at y = 500 hides the world object at y = 5.
    Show(R"(
- { name: covered, position: [300, 0], Button: {} }
- { name: peeking, size: 300, Button: {} }
- { position: [150, 0], size: [420, 400], Image: { takesTouches: true } }
- { name: disabled, position: [-300, 0], Image: {}, Button: { enabled: false } }
- { name: locked, position: [-300, 200], Button: { interactable: false } }
- { name: outside, position: [900, 0], Button: {} }
- { name: onTheEdge, position: [570, -300], Button: {} }
- { position: [-300, -300], Clip: {}, children: [{ name: clipped, position: [0, -150], Button: {} }] }
- { position: [0, 500], size: 200, Image: {}, TouchShield: {} })");

    std::string names;
    for (const TouchTarget& target : FindTouchTargets()) {
        names += target.name + " ";
        const Vec2 point = Pointer::PixelToWorld(target.screenPosition) * PIXELS_PER_UNIT;
        // Taps the very point that was reported, which for peeking must be in its uncovered strip.
        // The food is no button, so nothing is clicked there.
        EXPECT_EQ(ClickedAt(point), target.name == "food(Clone)" ? "" : target.name);
    }
    EXPECT_EQ(names, "peeking onTheEdge food(Clone) ");
}

} // namespace
