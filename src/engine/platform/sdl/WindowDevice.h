#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/sdl/GlWindow.h"
#include "engine/platform/sdl/Vibrator.h"

#include <cstdint>
#include <optional>

union SDL_Event;

// A desktop window, with the left mouse button or a touch screen for the finger.
// Minimising it pauses; closing it, SIGINT and SIGTERM ask to quit.
class WindowDevice : public Device {
public:
    struct Settings {
        std::string title;
        std::string iconFile;
        std::string dataFolder;
        int width = 0, height = 0;
        // Without an answer of its own, the system's interfaces decide.
        std::optional<bool> networkReachable;
    };

    explicit WindowDevice(const Settings& settings);

    void UseGraphics() override {}
    Viewport ScreenViewport() override;
    void Present() override;
    std::vector<DeviceEvent> TakeEvents() override;
    void ShowKeyboard(bool shown) override;
    bool IsAudible() const override { return true; }
    bool IsNetworkReachable() override;
    void Vibrate(int milliseconds) override { _vibrator.Vibrate(milliseconds); }
    bool OpenUrl(const std::string& url) override;
    bool OpenWifiSettings() override;

private:
    void FitToDisplay();
    void SetIcon(const std::string& file);

    std::optional<DeviceEvent> Translate(const SDL_Event& event);
    std::optional<DeviceEvent> TranslateWindowEvent(int change);
    std::optional<DeviceEvent> Press(int x, int y);
    std::optional<DeviceEvent> Release();
    Vec2 ToScreen(int x, int y) const;

    Vec2 _screenSize;
    GlWindow _window;
    Vibrator _vibrator;
    bool _shown = false;
    bool _held = false;

    bool _watchesNetwork;
    bool _networkReachable;
    std::uint64_t _nextNetworkCheck = 0;
};
