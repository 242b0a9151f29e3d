/*
 * Turns finger positions into listener calls: Press first, then Hold for each move, then Release.
 * The press and drag listeners may sit on different nodes.
 */
#include "engine/widgets/input/Gesture.h"

Gesture::Gesture(PressListeners press, DragListeners drag, Vec2 position, float dragDistance)
    : _press(std::move(press)), _drag(std::move(drag)), _event{position, position}, _dragDistance(dragDistance)
{
}

void Gesture::Press() const
{
    _press.TellActive(&PressListener::OnPress, _event);
    _drag.TellActive(&DragListener::OnDragPossible, _event);
}

void Gesture::Hold(Vec2 position)
{
    _event.position = position;
    if (_drag && !_dragging && Distance(position, _event.pressPosition) >= _dragDistance)
        BeginDrag();
    if (_dragging)
        _drag.TellActive(&DragListener::OnDrag, _event);
}

void Gesture::BeginDrag()
{
    // Some may have stopped listening since the press.
    _drag = DragListeners::On(*_drag.GetNode());
    if (!_drag)
        return;

    _dragging = true;
    // A drag on another node ends the press. Emptying the list means that Release sends no second
    // OnRelease and no click.
    if (_drag.GetNode() != _press.GetNode())
        std::exchange(_press, {}).TellAll(&PressListener::OnRelease, _event);
    _drag.TellActive(&DragListener::OnDragBegin, _event);
}

void Gesture::Release(const Ref<Node>& under) const
{
    // Listeners disabled since the press are told too, so they can reset themselves; a click needs
    // an active one.
    _press.TellAll(&PressListener::OnRelease, _event);
    if (under == _press.GetNode())
        _press.TellActive(&PressListener::OnClick, _event);
    if (_dragging)
        _drag.TellAll(&DragListener::OnDragEnd, _event);
}
