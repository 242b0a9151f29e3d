/*
 * Turns presses into taps and drives the squash: a press starts it, a release ends it, and a click
 * becomes OnTap.
 */
#include "engine/widgets/Clickable.h"

#include "engine/content/Fields.h"
#include "engine/widgets/input/Squash.h"

void Clickable::OnPress(const PointerEvent&)
{
    _pressedWhileUsable = IsUsable();
    const Ref<Box> box = squashTarget ? squashTarget : GetNode().AsBox();
    if (!_pressedWhileUsable || !squash || !box)
        return;

    _squashed = box->Get<Squash>();
    if (!_squashed)
        _squashed = box->Add<Squash>();
    _squashed->Press();
}

void Clickable::OnRelease(const PointerEvent&)
{
    // The ref is emptied first, so each press is released at most once.
    if (const Ref<Squash> squashed = std::exchange(_squashed, {}))
        squashed->Release();
}

void Clickable::OnClick(const PointerEvent&)
{
    // A control that was unusable at either the press or the click gives no tap.
    if (_pressedWhileUsable && IsUsable())
        OnTap();
}

void Clickable::Describe(Fields& fields)
{
    Control::Describe(fields);
    fields("squash", squash)("squashTarget", squashTarget);
}
