/*
 * Lays a handle over its share of the track and turns a finger's place into a value, which runs
 * over the room the handle leaves free.
 */
#include "engine/widgets/Scrollbar.h"

#include "engine/content/Fields.h"

#include <algorithm>

namespace {

// Keeps the handle of a long list large enough for a finger.
constexpr float SMALLEST_SHARE = 0.1f;

} // namespace

void Scrollbar::SetRange(int axis, float share)
{
    _axis = axis;
    _share = std::clamp(share, SMALLEST_SHARE, 1.f);
    ShowValue();
}

void Scrollbar::OnPress(const PointerEvent& event)
{
    // With value 0.5 and share 0.4 the handle starts at 0.3; a press at 0.4 grips it 0.1 in, and
    // ValueAt gives 0.5 again, so nothing jumps. A press off the handle takes it by the middle.
    const float grip = Along(event.position) - HandleStart();
    _grip = grip >= 0 && grip <= _share ? grip : _share / 2;
    Track::OnPress(event);
}

void Scrollbar::Describe(Fields& fields)
{
    Track::Describe(fields);
    fields("handle", handle);
}

void Scrollbar::ShowValue() const
{
    if (!handle)
        return;
    Vec2 min(0);
    Vec2 max(1);
    min[_axis] = HandleStart();
    max[_axis] = HandleStart() + _share;
    handle->SetAnchors(min, max);
}

float Scrollbar::ValueAt(Vec2 point) const
{
    return _share < 1 ? (Along(point) - _grip) / (1 - _share) : Value();
}

float Scrollbar::Along(Vec2 point) const
{
    return FractionOf(handle ? *handle->ParentBox() : GetBox(), point)[_axis];
}
