#pragma once

#include "engine/widgets/Control.h"

// A control with a value from 0 to 1, which follows the finger while it is interactable.
// What sliders and scrollbars share.
class Track : public Control, public DragListener {
public:
    // Only for a real change, by the finger or by code.
    Signal<float> changed;

    float Value() const { return _value; }
    void SetValue(float value);
    Tween TweenValue(float to, float seconds, Ease ease = DEFAULT_EASE);

    bool TakesPresses() const override { return IsInteractable(); }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    // Adds `value`.
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;

    // Where a point of the world lies in the box, as fractions of it from the bottom left.
    static Vec2 FractionOf(const Box& box, Vec2 point);

private:
    virtual void ShowValue() const = 0;
    virtual float ValueAt(Vec2 point) const = 0;

    float _value = 0;
};
