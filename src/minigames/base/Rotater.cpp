/*
 * Turns the target with the finger around a pivot. `Show` sets both and must come before any drag,
 * a press notes the swing at that moment, and each drag is measured from the press.
 */
#include "minigames/base/Rotater.h"

#include "core/foundation/Extensions.h"
#include "engine/content/Fields.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace GamePlay {

namespace {

constexpr float SWING_OUT_DEGREES = 8;
constexpr float SWING_BACK_DEGREES = 3;

} // namespace

void Rotater::Show(Ref<Node> target, Vec2 pivot)
{
    _target = std::move(target);
    _pivot = pivot;
    _sideOut = 0;
    SetNodeActive(true);
}

float Rotater::Swing() const
{
    return SignedDegrees(_target->Rotation() - restAngle);
}

void Rotater::OnPress(const PointerEvent&)
{
    _startSwing = Swing();
}

void Rotater::OnDrag(const PointerEvent& event)
{
    // Above the pivot the same movement would turn the other way, so it is ignored.
    if (event.position.y >= _pivot.y)
        return;
    dragged.Emit();

    const float turn = SignedDegrees(Extensions::GetEulerAngle(event.position, _pivot) -
                                     Extensions::GetEulerAngle(event.pressPosition, _pivot));
    const float swing = std::clamp(_startSwing + turn, -maxSwing, maxSwing);
    _target->SetRotation(restAngle + swing);

    // A brisk shake may cross the middle between two frames.
    if (swing * static_cast<float>(_sideOut) <= SWING_BACK_DEGREES)
        _sideOut = 0;
    // A swing of 9 degrees counts; 7 and then 10 do not count again. A jump to -9 clears the side
    // above and counts at once.
    if (_sideOut == 0 && std::abs(swing) > SWING_OUT_DEGREES) {
        _sideOut = swing > 0 ? 1 : -1;
        swung.Emit();
    }
}

void Rotater::Describe(Fields& fields)
{
    fields("restAngle", restAngle)("maxSwing", maxSwing);
}

} // namespace GamePlay
