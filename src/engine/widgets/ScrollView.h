#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

class Scrollbar;

// Lets the finger drag and fling `content` behind the box that is its parent, the viewport, on real time.
// It hides nothing by itself: give the viewport a Clip. Content that fits rests where its pivot puts it.
class ScrollView : public Component, public DragListener {
public:
    Ref<Box> content;
    bool horizontal = false;
    bool vertical = false;
    bool inertia = true;
    // Whether it can be pulled past its ends, and springs back.
    bool elastic = true;
    Ref<Scrollbar> horizontalBar;
    Ref<Scrollbar> verticalBar;

    // `moved` comes with the new normalised position, at most once a frame, whatever moved the content.
    Signal<Vec2> moved;
    Signal<> dragBegan;

    Box& Viewport() const;

    // (0, 0) shows the content's bottom left and (1, 1) its top right; past the ends it leaves that range.
    // Setting it stops the glide. The scroll view is the target of the tweens, and a drag kills them.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedX(float x) { ScrollAxisTo(0, x); }
    void SetNormalizedY(float y) { ScrollAxisTo(1, y); }
    Tween TweenNormalizedPosition(Vec2 to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenNormalizedX(float to, float seconds, Ease ease = DEFAULT_EASE);
    Tween TweenNormalizedY(float to, float seconds, Ease ease = DEFAULT_EASE);

    // Of the content, in the viewport's units a second.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement() { _velocity = Vec2(0); }
    bool IsDragging() const { return _dragging; }

    bool TakesDrags() const override { return content && (horizontal || vertical); }
    void OnDragPossible(const PointerEvent&) override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { _dragging = false; }

    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // The content's anchored positions at which it fills the viewport.
    Rect Limits() const;
    void ScrollAxisTo(int axis, float normalized);
    Tween TweenAxis(int axis, float to, float seconds, Ease ease);
    void Glide(int axis, float seconds);
    void FollowBar(int axis, float value);
    void UpdateBar(const Ref<Scrollbar>& bar, int axis);

    Vec2 _velocity{0};
    // Where the content would be at the press if the ends gave no resistance.
    Vec2 _dragOrigin{0};
    Vec2 _reportedPosition{0};
    bool _dragging = false;
    bool _updatingBar = false;
};
