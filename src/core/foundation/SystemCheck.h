#pragma once

#include "core/foundation/Singletons.h"

class Text;

// Watches the network after every frame, and holds the game still behind a popup while there is none.
// It can also measure the frame rate, for development.
class SystemCheck : public KSingleton<SystemCheck> {
public:
    void InternetChecking();
    bool IsConnectInternet() const { return _isConnectInternet; }

    static void GoToWifiSetting();
    static bool IsMobileDevice();

    Routine MeasureFrameRate();

    void Describe(Fields& fields) override;

protected:
    void OnLateFrame() override { InternetChecking(); }

private:
    Ref<Node> _internetDailog;
    bool _isConnectInternet = false;

    Ref<Text> _fpsTxt;
    float _frequency = 1;
    bool _showFPS = false;
};
