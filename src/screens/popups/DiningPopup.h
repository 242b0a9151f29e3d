#pragma once

#include "ui/popups/OvershootPopup.h"

namespace CoreUI {

// Introduces the restaurant, once, and unlocks its button on the home screen.
// The day's unlock screen follows when it closes.
class DiningPopup : public OvershootPopup {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void ZoomInContentRect(Action completedAct) override;
    void ZoomOutContentRect(Action act) override;

private:
    void OnClickBtnGo();

    Ref<Button> _btnGo;
};

} // namespace CoreUI
