/*
 * Turns queued pointer and key input into state for the frame and events for its listeners. The
 * Feed methods only queue; BeginFrame takes inputs up to the next press or release, and
 * DeliverEvents then passes them to the focused text input and to two gestures, one for the
 * interface and one for colliders. All of it shares one Finger per run, so there is a single
 * pointer.
 */
#include "engine/widgets/Pointer.h"

#include "engine/base/PerRun.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/input/Gesture.h"
#include "engine/widgets/input/TouchMap.h"

#include <deque>

namespace {

// How far a finger may wander on a button before a scroll view takes it.
constexpr float DRAG_DISTANCE = 24 / PIXELS_PER_UNIT;

struct Input {
    enum class Kind { Down, Move, Up, Text, Backspace, Enter };

    Kind kind;
    Vec2 pixel{0};
    std::string text;
};

struct Finger {
    std::deque<Input> waiting;
    std::vector<Input> typed;

    // In pixels from the top left, with y downwards.
    Vec2 pixel{0};
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    // Settled at the press and kept until the next one, wherever the finger moves meanwhile.
    bool shielded = false;

    Gesture onInterface;
    Gesture inWorld;
};

Finger& TheFinger()
{
    return PerRun<Finger>();
}

float PixelsPerWorldUnit()
{
    return Screen::Size().y / (2 * Camera::SCREEN_HALF_HEIGHT);
}

void Take(Finger& finger, Input input)
{
    switch (input.kind) {
        case Input::Kind::Down:
            // A second Down while held moves the finger but is not a new press. Likewise an Up
            // counts only if the finger was held.
            finger.wentDown = !std::exchange(finger.held, true);
            finger.pixel = input.pixel;
            break;
        case Input::Kind::Move: finger.pixel = input.pixel; break;
        case Input::Kind::Up: finger.wentUp = std::exchange(finger.held, false); break;
        default: finger.typed.push_back(std::move(input));
    }
}

void DeliverKey(const Input& key)
{
    const Ref<TextInput> input = TextInput::Focused();
    if (!input)
        return;
    if (key.kind == Input::Kind::Text)
        input->Type(key.text);
    else if (key.kind == Input::Kind::Backspace)
        input->EraseLast();
    else
        input->Submit();
}

void DeliverPress(Finger& finger, Vec2 point)
{
    const TouchMap map;
    const Ref<Node> element = map.ElementAt(point);
    const Ref<Node> collider = map.ColliderAt(point);
    finger.onInterface = {PressListeners::Nearest(element), DragListeners::Nearest(element), point, DRAG_DISTANCE};
    // The world's gesture has no drag distance to cover, unlike the interface's.
    if (collider)
        finger.inWorld = {PressListeners::On(*collider), DragListeners::On(*collider), point, 0};

    // A press inside the focused input keeps its focus; one anywhere else, even on nothing, ends
    // it before the new press is delivered.
    if (const Ref<TextInput> input = TextInput::Focused(); input && !(element && element->IsWithin(input->GetNode())))
        input->Unfocus();
    finger.onInterface.Press();
    finger.inWorld.Press();
}

void DeliverRelease(Finger& finger, Vec2 point)
{
    const TouchMap map;
    // Compares by the listener's node, so letting go over a child of a button still counts as on
    // the button.
    const Ref<Node> element = PressListeners::Nearest(map.ElementAt(point)).GetNode();
    const Ref<Node> collider = map.ColliderAt(point);
    // The finger's gesture is emptied before listeners hear of the release.
    std::exchange(finger.onInterface, {}).Release(element);
    std::exchange(finger.inWorld, {}).Release(collider);
}

} // namespace

bool Pointer::WentDown()
{
    return TheFinger().wentDown && !TheFinger().shielded;
}

bool Pointer::IsHeld()
{
    return TheFinger().held && !TheFinger().shielded;
}

bool Pointer::WentUp()
{
    // Unlike the press and the hold, a release is reported even when shielded.
    return TheFinger().wentUp;
}

Vec2 Pointer::ScreenPosition()
{
    return {TheFinger().pixel.x, Screen::Size().y - TheFinger().pixel.y};
}

Vec2 Pointer::WorldPosition()
{
    return PixelToWorld(TheFinger().pixel);
}

void Pointer::FeedDown(Vec2 pixel)
{
    TheFinger().waiting.push_back({Input::Kind::Down, pixel});
}

void Pointer::FeedMove(Vec2 pixel)
{
    TheFinger().waiting.push_back({Input::Kind::Move, pixel});
}

void Pointer::FeedUp()
{
    TheFinger().waiting.push_back({Input::Kind::Up});
}

void Pointer::FeedText(std::string_view utf8)
{
    TheFinger().waiting.push_back({.kind = Input::Kind::Text, .text = std::string(utf8)});
}

void Pointer::FeedBackspace()
{
    TheFinger().waiting.push_back({Input::Kind::Backspace});
}

void Pointer::FeedEnter()
{
    TheFinger().waiting.push_back({Input::Kind::Enter});
}

bool Pointer::WantsText()
{
    return static_cast<bool>(TextInput::Focused());
}

Vec2 Pointer::PixelToWorld(Vec2 pixel)
{
    // The middle of the screen is the world's origin, and y flips to point up. WorldToPixel is the
    // exact inverse.
    return (pixel - Screen::Size() * 0.5f) * Vec2(1, -1) / PixelsPerWorldUnit();
}

Vec2 Pointer::WorldToPixel(Vec2 point)
{
    return point * Vec2(1, -1) * PixelsPerWorldUnit() + Screen::Size() * 0.5f;
}

void Pointer::BeginFrame()
{
    Finger& finger = TheFinger();
    finger.wentDown = finger.wentUp = false;
    // Stops at a press or release, so a tap that arrives whole within one frame is spread over two
    // and neither half is lost. Moves before it are merged into the last position.
    while (!finger.waiting.empty() && !finger.wentDown && !finger.wentUp) {
        Take(finger, std::move(finger.waiting.front()));
        finger.waiting.pop_front();
    }
    if (finger.wentDown)
        finger.shielded = TouchMap().IsShieldedAt(WorldPosition());
}

void Pointer::DeliverEvents()
{
    Finger& finger = TheFinger();
    // Keys taken this frame were queued before its press, so they must reach the focused input
    // before that press can unfocus it.
    for (const Input& key : std::exchange(finger.typed, {}))
        DeliverKey(key);

    const Vec2 point = WorldPosition();
    if (finger.wentDown) {
        DeliverPress(finger, point);
    } else if (finger.held || finger.wentUp) {
        // A release frame holds first, so the gestures see the final position before they end.
        finger.onInterface.Hold(point);
        finger.inWorld.Hold(point);
        if (finger.wentUp)
            DeliverRelease(finger, point);
    }
}
