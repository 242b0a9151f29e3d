/*
 * Keeps the popup and the time scale in step with the network, using the popup's own visibility as
 * the record of the last state handled.
 */
#include "core/foundation/SystemCheck.h"

#include "engine/base/Time.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/widgets/Text.h"

#include <fmt/core.h>

#include <cmath>

void SystemCheck::InternetChecking()
{
    _isConnectInternet = Device::Current().IsNetworkReachable();
    // Popup shown while offline, or hidden while online, is already right. Returning here leaves
    // the time scale alone between changes.
    if (_internetDailog->IsActive() != _isConnectInternet)
        return;
    _internetDailog->SetActive(!_isConnectInternet);
    Time::SetScale(_isConnectInternet ? 1 : 0);
}

void SystemCheck::GoToWifiSetting()
{
    Device::Current().OpenWifiSettings();
}

bool SystemCheck::IsMobileDevice()
{
    return Device::Current().IsMobile();
}

Routine SystemCheck::MeasureFrameRate()
{
    while (true) {
        const int firstFrame = Time::Frame();
        const double start = Time::RealNow();
        // Real time, since game time stands still while offline.
        co_await Wait::RealSeconds(_frequency);
        // Divides by the time that really passed, which can exceed the requested wait.
        const double rate = (Time::Frame() - firstFrame) / (Time::RealNow() - start);
        _fpsTxt->SetText(fmt::format("FPS: {}", std::lrint(rate)));
        _fpsTxt->SetNodeActive(_showFPS);
    }
}

void SystemCheck::Describe(Fields& fields)
{
    fields("internetDailog", _internetDailog)("fpsTxt", _fpsTxt)("frequency", _frequency)("showFPS", _showFPS);
}
