#pragma once

#include "engine/widgets/input/Listeners.h"

// One touch from press to release, as told to those who listen to it.
// A touch makes two: one on the interface, and one in the world behind it.
class Gesture {
public:
    Gesture() = default;
    // The drag begins when the finger is `dragDistance` from the press. All is in world units.
    Gesture(PressListeners press, DragListeners drag, Vec2 position, float dragDistance);

    void Press() const;
    void Hold(Vec2 position);
    // It is a click if the finger lifts over the node that was pressed.
    void Release(const Ref<Node>& under) const;

private:
    void BeginDrag();

    PressListeners _press;
    DragListeners _drag;
    PointerEvent _event;
    float _dragDistance = 0;
    bool _dragging = false;
};
