#pragma once

#include "engine/scene/Component.h"
#include "engine/widgets/PointerListeners.h"

namespace CoreUI {

// Hands the presses, releases and drags on its node to whoever set it up.
// Any of the three actions may be left out.
class DraggableUiButton : public Component, public PressListener, public DragListener {
public:
    using PointerAction = Callback<const PointerEvent&>;

    void SetUpButton(PointerAction actionOnPointerDown, Action actionOnPointerUp, PointerAction actionOnDrag)
    {
        _actionOnPointerDown = std::move(actionOnPointerDown);
        _actionOnPointerUp = std::move(actionOnPointerUp);
        _actionOnDrag = std::move(actionOnDrag);
    }

    void OnPress(const PointerEvent& event) override { _actionOnPointerDown(event); }
    void OnRelease(const PointerEvent&) override { _actionOnPointerUp(); }
    void OnDrag(const PointerEvent& event) override { _actionOnDrag(event); }

private:
    PointerAction _actionOnPointerDown;
    Action _actionOnPointerUp;
    PointerAction _actionOnDrag;
};

} // namespace CoreUI
