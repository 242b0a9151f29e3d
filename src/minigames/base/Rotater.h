#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

namespace GamePlay {

// A drag surface (a pressable collider) that rocks something from side to side, and counts the swings.
// A swing counts once it is well out, and the next only after coming back to the middle.
class Rotater : public Component, public PressListener, public DragListener {
public:
    // In degrees: the target's rotation at rest, and how far it goes to either side.
    float restAngle = 0;
    float maxSwing = 40;

    // `dragged` comes every frame of a drag below the pivot.
    Signal<> dragged, swung, released;

    // Activates the surface. The finger's angle is measured around `pivot`, a world point.
    void Show(Ref<Node> target, Vec2 pivot);
    Vec2 Pivot() const { return _pivot; }
    // How far the target is turned from rest, in degrees.
    float Swing() const;

    void OnPress(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent&) override { released.Emit(); }

    void Describe(Fields& fields) override;

private:
    Ref<Node> _target;
    Vec2 _pivot{0};
    float _startSwing = 0;
    // The side of the last swing, -1 or 1, until it has come back.
    int _sideOut = 0;
};

} // namespace GamePlay
