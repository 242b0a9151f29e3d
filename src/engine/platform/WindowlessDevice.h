#pragma once

#include "engine/platform/Device.h"

#include <memory>

class GlWindow;

// A device without window, speaker or player, for tools and tests. It draws with the real OpenGL, off screen.
// Its events are whatever is posted to it, and what the game asks of the system is only written down.
class WindowlessDevice : public Device {
public:
    struct Requests {
        std::vector<int> vibrations;
        std::vector<std::string> urls;
        int wifiSettings = 0;
        bool keyboard = false;
    };

    explicit WindowlessDevice(std::string dataFolder);
    ~WindowlessDevice() override;

    // Playing the world outside.
    void Post(DeviceEvent event) { _events.push_back(std::move(event)); }
    void SetNetworkReachable(bool reachable) { _networkReachable = reachable; }
    const Requests& Requested() const { return _requests; }

    void UseGraphics() override;
    Viewport ScreenViewport() override;
    void Present() override;
    std::vector<DeviceEvent> TakeEvents() override;
    void ShowKeyboard(bool shown) override { _requests.keyboard = shown; }
    bool IsAudible() const override { return false; }
    bool IsNetworkReachable() override { return _networkReachable; }
    void Vibrate(int milliseconds) override { _requests.vibrations.push_back(milliseconds); }
    bool OpenUrl(const std::string& url) override;
    bool OpenWifiSettings() override;

private:
    std::unique_ptr<GlWindow> _window;
    std::vector<DeviceEvent> _events;
    Requests _requests;
    bool _networkReachable = true;
};
