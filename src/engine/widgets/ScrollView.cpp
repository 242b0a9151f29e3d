/*
 * Moves `content` inside its viewport by drag, fling, spring, tween or scrollbar, all of them by
 * setting its anchored position against the range that Limits works out. A drag places the content
 * from the press and records a speed; once it ends, the late hook runs Glide, which spends that
 * speed or springs the content back. The same hook then updates the bars and emits `moved`, so
 * both report where the frame left the content. Setting a normalised position clears the speed on
 * its axis.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Scrollbar.h"
#include "engine/widgets/input/TouchMap.h"
#include "engine/widgets/layout/Layout.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace {

// The share of its speed that a glide still has after a second.
constexpr float GLIDE_RETENTION = 0.135f;
constexpr float RESTING_SPEED = 5;
constexpr float TOP_SPEED = 7000;
// A mouse reports unevenly, so a fling's speed is averaged over about this long.
constexpr float SPEED_MEMORY_SECONDS = 0.05f;

constexpr float SPRING_SECONDS = 0.1f;
constexpr float RESTING_DISTANCE = 0.1f;
// How much of the finger's movement the content follows just past an end.
constexpr float GIVE = 0.55f;

// How far past its end a pull takes the content, which is never as far as `span`; and the reverse.
float Stretch(float pull, float span)
{
    // A pull of 100 with a span of 1000 gives 55 / 1.055, about 52; PullFor turns 52 back into
    // about 100.
    return pull * GIVE / (1 + std::abs(pull) * GIVE / std::max(span, 1.f));
}

float PullFor(float stretch, float span)
{
    // The floor keeps the divisor above zero when the content is a whole span or more past its
    // end.
    return stretch / GIVE / std::max(1 - std::abs(stretch) / std::max(span, 1.f), 0.1f);
}

} // namespace

Box& ScrollView::Viewport() const
{
    return *content->ParentBox();
}

Rect ScrollView::Limits() const
{
    const Rect view = Viewport().LocalRect();
    const Rect bounds = Affine::From(content->Position(), 0, content->Scale()).Bounds(content->LocalRect());
    const Vec2 spare = glm::max(view.Size() - bounds.Size(), Vec2(0));
    // The position at which the content's lower left meets the viewport's. On an axis where the
    // content fits, the pivot shares out the spare room and both limits agree: 300 in a viewport
    // of 400 with pivot 1 rests 100 higher, against the top.
    const Vec2 highest = content->AnchoredPosition() + view.min - bounds.min + spare * content->Pivot();
    return {highest - glm::max(bounds.Size() - view.Size(), Vec2(0)), highest};
}

Vec2 ScrollView::NormalizedPosition() const
{
    const Rect limits = Limits();
    Vec2 position(0);
    for (const int axis : {0, 1})
        if (limits.Size()[axis] > RESTING_DISTANCE)
            position[axis] = (limits.max[axis] - content->AnchoredPosition()[axis]) / limits.Size()[axis];
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position)
{
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            ScrollAxisTo(axis, position[axis]);
}

void ScrollView::ScrollAxisTo(int axis, float normalized)
{
    // The limits depend on the content's size, so pending layout has to be settled first.
    Layout::Refresh(*content);
    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();
    position[axis] = Lerp(limits.max[axis], limits.min[axis], normalized);
    content->SetAnchoredPosition(position);
    _velocity[axis] = 0;
}

Tween ScrollView::TweenNormalizedPosition(Vec2 to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this] { return NormalizedPosition(); }, [this](Vec2 position) { SetNormalizedPosition(position); }, to,
        seconds, ease);
}

Tween ScrollView::TweenNormalizedX(float to, float seconds, Ease ease)
{
    return TweenAxis(0, to, seconds, ease);
}

Tween ScrollView::TweenNormalizedY(float to, float seconds, Ease ease)
{
    return TweenAxis(1, to, seconds, ease);
}

Tween ScrollView::TweenAxis(int axis, float to, float seconds, Ease ease)
{
    return Tween::Property(
        *this, [this, axis] { return NormalizedPosition()[axis]; },
        [this, axis](float value) { ScrollAxisTo(axis, value); }, to, seconds, ease);
}

void ScrollView::OnDragBegin(const PointerEvent&)
{
    KillTweens();
    _dragging = true;
    const Rect limits = Limits();
    const Vec2 position = content->AnchoredPosition();
    const Vec2 inside = glm::clamp(position, limits.min, limits.max);
    // Content caught past an end is turned back into the pull that would hold it there, so it does
    // not jump when OnDrag applies the resistance again.
    for (const int axis : {0, 1})
        _dragOrigin[axis] = inside[axis] + PullFor(position[axis] - inside[axis], Viewport().Size()[axis]);
    dragBegan.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    if (!_dragging)
        return;
    const Box& viewport = Viewport();
    const Rect limits = Limits();
    // Counted from the press each time and not from the last frame, so that the resistance applies
    // to the whole pull.
    const Vec2 wanted = _dragOrigin + viewport.ToLocal(event.position) - viewport.ToLocal(event.pressPosition);
    const Vec2 inside = glm::clamp(wanted, limits.min, limits.max);

    const Vec2 before = content->AnchoredPosition();
    Vec2 position = before;
    for (const int axis : {0, 1})
        if (Scrolls(axis))
            position[axis] = inside[axis] + (elastic ? Stretch(wanted[axis] - inside[axis], viewport.Size()[axis]) : 0);
    content->SetAnchoredPosition(position);

    if (const float seconds = Time::RealDelta(); inertia && seconds > 0) {
        const Vec2 speed = glm::clamp((position - before) / seconds, -TOP_SPEED, TOP_SPEED);
        // At 60 frames a second about 72% of the old speed is kept each frame. A finger held still
        // feeds in zeros, so after 0.1 seconds about 14% is left and the release barely flings.
        _velocity = Lerp(speed, _velocity, std::exp(-seconds / SPEED_MEMORY_SECONDS));
    }
}

void ScrollView::Glide(int axis, float seconds)
{
    const Rect limits = Limits();
    Vec2 position = content->AnchoredPosition();
    float& place = position[axis];
    float& speed = _velocity[axis];
    const float end = std::clamp(place, limits.min[axis], limits.max[axis]);

    if (elastic && std::abs(place - end) > RESTING_DISTANCE) {
        Vec2 springSpeed(speed, 0);
        place = SmoothDamp({place, 0}, {end, 0}, springSpeed, SPRING_SECONDS, seconds).x;
        speed = springSpeed.x;
    } else {
        // Raised to the frame's length, so the slowdown does not depend on the frame rate: 1000
        // becomes 135 after one second either way.
        speed *= std::pow(GLIDE_RETENTION, seconds);
        if (std::abs(speed) < RESTING_SPEED)
            speed = 0;
        // `end` equals `place` inside the limits. An elastic view may step past them here, and the
        // spring then takes over on the next frame with the speed it has.
        place = end + speed * seconds;
        if (!elastic && (place < limits.min[axis] || place > limits.max[axis])) {
            place = std::clamp(place, limits.min[axis], limits.max[axis]);
            speed = 0;
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::FollowBar(int axis, float value)
{
    // Changes that UpdateBar causes are not to be followed, or they would kill the tween or glide
    // being shown.
    if (_updatingBar)
        return;
    KillTweens();
    ScrollAxisTo(axis, value);
}

void ScrollView::UpdateBar(const Ref<Scrollbar>& bar, int axis)
{
    if (!bar)
        return;
    const float inView = std::max(Viewport().Size()[axis], 1.f);
    _updatingBar = true;
    // A viewport of 400 with 600 left to scroll gives a share of 0.4; content that fits gives 1.
    bar->SetRange(axis, inView / (inView + Limits().Size()[axis]));
    bar->SetValue(NormalizedPosition()[axis]);
    _updatingBar = false;
}

void ScrollView::Describe(Fields& fields)
{
    fields("content", content)("horizontal", horizontal)("vertical", vertical)("inertia", inertia)("elastic", elastic);
    fields("horizontalBar", horizontalBar)("verticalBar", verticalBar);
}

void ScrollView::OnCreate()
{
    MakeGraphicTakeTouches(GetNode());
    if (horizontalBar)
        horizontalBar->changed.Connect(this, [this](float value) { FollowBar(0, value); });
    if (verticalBar)
        verticalBar->changed.Connect(this, [this](float value) { FollowBar(1, value); });
}

void ScrollView::OnFirstFrame()
{
    // The ends are wrong until the content has its size, and layout comes only after the late hooks.
    Layout::Refresh(*content);
    _reportedPosition = content->AnchoredPosition();
}

void ScrollView::OnLateFrame()
{
    if (!content)
        return;
    for (const int axis : {0, 1})
        if (Scrolls(axis) && !_dragging)
            Glide(axis, Time::RealDelta());

    UpdateBar(horizontalBar, 0);
    UpdateBar(verticalBar, 1);
    // Measured from the last reported position, so slow movement adds up until it is reported.
    if (Distance(_reportedPosition, content->AnchoredPosition()) > RESTING_DISTANCE) {
        _reportedPosition = content->AnchoredPosition();
        moved.Emit(NormalizedPosition());
    }
}

void ScrollView::OnDisable()
{
    _dragging = false;
    StopMovement();
}
