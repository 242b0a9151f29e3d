#pragma once

#include "ui/popups/BasePopupController.h"

namespace CoreUI {

// A popup that springs open past its size, and winds up before it shrinks away.
// Most popups are of this kind.
class OvershootPopup : public BasePopupController {
public:
    // Seconds between the backdrop's start and the panel's.
    float zoomInDelay = 0;

    void Describe(Fields& fields) override;

protected:
    void ZoomInContentRect(Action completedAct) override;
    void ZoomOutContentRect(Action act) override;
};

} // namespace CoreUI
