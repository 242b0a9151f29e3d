#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

// Something that the player or the system did.
struct DeviceEvent {
    enum class Kind { Press, Move, Release, Text, Backspace, Enter, Pause, Resume, Quit };

    Kind kind;
    // In the screen's pixels from its top left; a held finger may be outside it.
    Vec2 position{0};
    // UTF-8.
    std::string text;
};

// Where the screen's picture goes in OpenGL's default framebuffer, in real pixels from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    // Whether the window shows bars around it.
    bool barred = false;

    bool operator==(const Viewport&) const = default;
};

// All that differs from one kind of machine to the next: the window, input, the application's life and system services.
// One exists at a time, from before the engine starts until after it is torn down.
class Device {
public:
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    // Throws when there is none.
    static Device& Current();

    // Drawing. Call `UseGraphics` before any OpenGL ES 3 call: it is cheap, and makes the context on first use.
    // The default framebuffer has an 8-bit stencil; the bars around the viewport are the renderer's to clear.
    virtual void UseGraphics() = 0;
    virtual Viewport ScreenViewport() = 0;
    virtual void Present() = 0;

    // What has happened since the last call, oldest first. Text arrives only while the keyboard is asked for.
    virtual std::vector<DeviceEvent> TakeEvents() = 0;
    virtual void ShowKeyboard(bool shown) = 0;

    // Whether sound should reach a speaker at all.
    virtual bool IsAudible() const = 0;
    // A phone or a tablet.
    virtual bool IsMobile() const { return false; }
    virtual bool IsIos() const { return false; }

    // System services. Opening something answers whether the system took the request.
    virtual bool IsNetworkReachable() = 0;
    virtual void Vibrate(int milliseconds) = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenWifiSettings() = 0;

    // The folder for everything that the game stores. It exists.
    const std::string& DataFolder() const { return _dataFolder; }

    void SetFrameRate(int framesPerSecond) { _frameRate = framesPerSecond; }
    int FrameRate() const { return _frameRate; }

protected:
    // Throws when the folder cannot be made.
    explicit Device(std::string dataFolder);

private:
    std::string _dataFolder;
    int _frameRate = 60;
};
