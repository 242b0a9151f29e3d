/*
 * Connects the button to the Wi-Fi settings once, on creation, and makes it pressable again each
 * time the popup is enabled.
 */
#include "screens/popups/NoInternetPopup.h"

#include "core/foundation/SystemCheck.h"
#include "engine/content/Fields.h"
#include "engine/widgets/Button.h"

namespace CoreUI {

void NoInternetPopup::OnCreate()
{
    BasePopupController::OnCreate();
    _connectBtn->clicked.Connect(&SystemCheck::GoToWifiSetting);
}

void NoInternetPopup::OnEnable()
{
    _connectBtn->SetInteractable(true);
}

void NoInternetPopup::Describe(Fields& fields)
{
    BasePopupController::Describe(fields);
    fields("connectBtn", _connectBtn);
}

} // namespace CoreUI
