#pragma once

#include "ui/popups/BasePopupController.h"

namespace CoreUI {

// Covers the game while there is no network, and offers the device's Wi-Fi settings.
// `SystemCheck` switches it on and off, without the zooms: time stands still beneath it.
class NoInternetPopup : public BasePopupController {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Ref<Button> _connectBtn;
};

} // namespace CoreUI
