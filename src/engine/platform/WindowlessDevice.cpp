/*
 * Stands in for a real device: drawing goes to an offscreen window made on first use, events come
 * from a queue, and requests to the system are recorded and reported as done.
 */
#include "engine/platform/WindowlessDevice.h"

#include "engine/platform/Screen.h"
#include "engine/platform/sdl/GlWindow.h"

#include <GLES3/gl3.h>

#include <utility>

WindowlessDevice::WindowlessDevice(std::string dataFolder) : Device(std::move(dataFolder)) {}

// Defined here because deleting the window needs the complete GlWindow, which the header only
// declares.
WindowlessDevice::~WindowlessDevice() = default;

void WindowlessDevice::UseGraphics()
{
    if (!_window)
        _window = std::make_unique<GlWindow>(GlWindow::Place::Offscreen, "", Screen::Width(), Screen::Height());
}

Viewport WindowlessDevice::ScreenViewport()
{
    return {0, 0, Screen::Width(), Screen::Height()};
}

void WindowlessDevice::Present()
{
    // There is nowhere to show the frame, but whoever measures it wants it really drawn.
    UseGraphics();
    // Blocks until the drawing commands are complete.
    glFinish();
}

std::vector<DeviceEvent> WindowlessDevice::TakeEvents()
{
    return std::exchange(_events, {});
}

bool WindowlessDevice::OpenUrl(const std::string& url)
{
    _requests.urls.push_back(url);
    return true;
}

bool WindowlessDevice::OpenWifiSettings()
{
    ++_requests.wifiSettings;
    return true;
}
