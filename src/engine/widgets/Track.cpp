/*
 * Holds a fraction that drags, tweens and creation all set through SetValue, which shows it before
 * telling listeners.
 */
#include "engine/widgets/Track.h"

#include "engine/content/Fields.h"

#include <glm/common.hpp>

#include <algorithm>

void Track::SetValue(float value)
{
    const float before = std::exchange(_value, std::clamp(value, 0.f, 1.f));
    ShowValue();
    if (_value != before)
        changed.Emit(_value);
}

Tween Track::TweenValue(float to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return _value; }, [this](float value) { SetValue(value); }, to, seconds, ease);
}

void Track::OnDrag(const PointerEvent& event)
{
    if (IsUsable())
        SetValue(ValueAt(event.position));
}

void Track::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("value", _value);
}

void Track::OnCreate()
{
    Control::OnCreate();
    // Clamps and shows the starting value.
    SetValue(_value);
}

Vec2 Track::FractionOf(const Box& box, Vec2 point)
{
    const Rect rect = box.LocalRect();
    // A side shorter than 1 counts as 1, which avoids dividing by zero. Points outside the box
    // give fractions below 0 or above 1.
    return (box.ToLocal(point) - rect.min) / glm::max(rect.Size(), Vec2(1));
}
