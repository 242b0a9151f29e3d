#pragma once

#include "engine/base/Math.h"

// Where the finger is and where it went down, in the world. `node.ToLocal(event.position)` suits any canvas.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

// For a component that answers presses: those on its node's pressable collider, or those on the interface that
// land on its node or bubble up to it. A Box without a graphic takes touches for as long as it has a listener.
class PressListener {
public:
    // False lets presses go by as if the component were disabled.
    virtual bool TakesPresses() const { return true; }

    virtual void OnPress(const PointerEvent&) {}
    // Follows every press, even if the component is no longer active; early if a parent takes the drag.
    virtual void OnRelease(const PointerEvent&) {}
    // After a release over the same node.
    virtual void OnClick(const PointerEvent&) {}

protected:
    ~PressListener() = default;
};

// The same for drags, which bubble on their own: a scroll view gets those that start on its buttons.
// On the interface a drag begins once the finger has moved a little; on a collider, in the frame after the press.
class DragListener {
public:
    virtual bool TakesDrags() const { return true; }

    // At the press that may become a drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    // Every frame of the drag, moving or not.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};
