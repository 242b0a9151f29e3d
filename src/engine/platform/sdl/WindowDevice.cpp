/*
 * Fits a desktop window to the display, turns SDL's events into device events and tells the
 * renderer where in the window the picture goes. TakeEvents drains SDL's queue through Translate;
 * presses, moves and releases share one held flag, so a move or release is reported only after a
 * press. The picture may fill just part of the window, so drawing and touch positions both go
 * through the same letterboxing.
 */
#include "engine/platform/sdl/WindowDevice.h"

#include "engine/base/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/sdl/Desktop.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <utility>

namespace {

using Kind = DeviceEvent::Kind;

// Leaves room for the title bar.
constexpr float MAX_SHARE_OF_DISPLAY = 0.94f;
constexpr int MIN_WINDOW_SIDE = 120;
constexpr int NETWORK_CHECK_MILLISECONDS = 1000;

int Round(float value)
{
    return static_cast<int>(std::lround(value));
}

std::optional<DeviceEvent> TranslateKey(SDL_Keycode key)
{
    // Such keys bring no text event, so they are taken from the key press. Repeats are not
    // filtered: a held Backspace keeps sending events.
    if (key == SDLK_BACKSPACE)
        return DeviceEvent{Kind::Backspace};
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
        return DeviceEvent{Kind::Enter};
    return {};
}

} // namespace

// With no answer in the settings the network counts as reachable until the first check; a given
// answer is kept for good.
WindowDevice::WindowDevice(const Settings& settings)
    : Device(settings.dataFolder), _screenSize(settings.width, settings.height),
      _window(GlWindow::Place::Desktop, settings.title, settings.width, settings.height),
      _watchesNetwork(!settings.networkReachable), _networkReachable(settings.networkReachable.value_or(true))
{
    // The click that brings the window to the front is a touch like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Frames are paced by sleeping.
    SDL_GL_SetSwapInterval(0);
    // SDL may begin with text input on; from here text arrives only after ShowKeyboard(true).
    SDL_StopTextInput();
    Desktop::HushSoundDriver();

    SetIcon(settings.iconFile);
    FitToDisplay();
    SDL_SetWindowMinimumSize(_window.Handle(), MIN_WINDOW_SIDE, MIN_WINDOW_SIDE);
}

// Only ever shrinks the window. A usable height of 1040 leaves 1040 * 0.94 = 977.6 to fit into.
void WindowDevice::FitToDisplay()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window.Handle()), &usable) != 0)
        return;
    const Vec2 largest = Letterbox(_screenSize, Vec2(usable.w, usable.h) * MAX_SHARE_OF_DISPLAY).Size();
    if (largest.y >= _screenSize.y)
        return;
    SDL_SetWindowSize(_window.Handle(), Round(largest.x), Round(largest.y));
    // The window was centred at its old size, so it has to be centred again.
    SDL_SetWindowPosition(_window.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void WindowDevice::SetIcon(const std::string& file)
{
    // SDL keeps a copy of its own, so the surface can be freed on return.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (icon)
        SDL_SetWindowIcon(_window.Handle(), icon.get());
    else
        Log::Warning("The window has no icon: {}", IMG_GetError());
}

Viewport WindowDevice::ScreenViewport()
{
    // On a dense display there are more of these pixels than the window's size says.
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.Handle(), &width, &height);
    const Rect area = Letterbox(_screenSize, Vec2(width, height));
    // Rounded before the comparison below, so a bar of 0.3 pixels becomes 0 and does not count as
    // one.
    const Viewport viewport{Round(area.min.x), Round(area.min.y), Round(area.Size().x), Round(area.Size().y)};
    return {viewport.x, viewport.y, viewport.width, viewport.height,
            viewport.x > 0 || viewport.y > 0 || viewport.width < width || viewport.height < height};
}

void WindowDevice::Present()
{
    // Not before there is something to see, so a start that fails flashes no window.
    if (!std::exchange(_shown, true))
        SDL_ShowWindow(_window.Handle());
    SDL_GL_SwapWindow(_window.Handle());
}

std::vector<DeviceEvent> WindowDevice::TakeEvents()
{
    std::vector<DeviceEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);)
        if (auto translated = Translate(event))
            events.push_back(std::move(*translated));
    return events;
}

// SDL reports the first finger on a touch screen as the mouse, and follows a held mouse outside the window.
std::optional<DeviceEvent> WindowDevice::Translate(const SDL_Event& event)
{
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return event.button.button == SDL_BUTTON_LEFT ? Press(event.button.x, event.button.y) : std::nullopt;
        case SDL_MOUSEBUTTONUP: return event.button.button == SDL_BUTTON_LEFT ? Release() : std::nullopt;
        case SDL_MOUSEMOTION:
            // Not clamped: a drag that leaves the picture reports positions outside the screen.
            if (_held)
                return DeviceEvent{Kind::Move, ToScreen(event.motion.x, event.motion.y)};
            return {};
        case SDL_TEXTINPUT: return DeviceEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_KEYDOWN: return TranslateKey(event.key.keysym.sym);
        case SDL_WINDOWEVENT: return TranslateWindowEvent(event.window.event);
        case SDL_APP_WILLENTERBACKGROUND: return DeviceEvent{Kind::Pause};
        case SDL_APP_DIDENTERFOREGROUND: return DeviceEvent{Kind::Resume};
        case SDL_QUIT: return DeviceEvent{Kind::Quit};
        default: return {};
    }
}

std::optional<DeviceEvent> WindowDevice::TranslateWindowEvent(int change)
{
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: return DeviceEvent{Kind::Pause};
        case SDL_WINDOWEVENT_RESTORED:
        // Maximising sends a Resume even if no Pause came before it.
        case SDL_WINDOWEVENT_MAXIMIZED: return DeviceEvent{Kind::Resume};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The real release will go to another window.
            return Release();
        default: return {};
    }
}

std::optional<DeviceEvent> WindowDevice::Press(int x, int y)
{
    const Vec2 position = ToScreen(x, y);
    // A press on the bars leaves `_held` false, so its moves and its release are dropped too.
    if (_held || !Rect{Vec2(0), _screenSize}.Contains(position))
        return {};
    _held = true;
    return DeviceEvent{Kind::Press, position};
}

std::optional<DeviceEvent> WindowDevice::Release()
{
    // Button up and lost focus both end here; whichever comes second finds nothing held and
    // reports nothing.
    if (!std::exchange(_held, false))
        return {};
    return DeviceEvent{Kind::Release};
}

// Mouse positions count in window units, not drawable pixels, hence the window's size here. With
// an area 540 wide starting at x = 100 and a screen 1080 wide, x = 370 becomes 270 / 540 * 1080 =
// 540.
Vec2 WindowDevice::ToScreen(int x, int y) const
{
    int width = 0, height = 0;
    SDL_GetWindowSize(_window.Handle(), &width, &height);
    const Rect area = Letterbox(_screenSize, Vec2(width, height));
    return (Vec2(x, y) - area.min) / area.Size() * _screenSize;
}

void WindowDevice::ShowKeyboard(bool shown)
{
    if (shown == static_cast<bool>(SDL_IsTextInputActive()))
        return;
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool WindowDevice::IsNetworkReachable()
{
    if (_watchesNetwork && SDL_GetTicks64() >= _nextNetworkCheck) {
        _networkReachable = Desktop::HasNetwork();
        // The clock is read again after the check, so even a slow one is followed by a full second
        // of the cached answer.
        _nextNetworkCheck = SDL_GetTicks64() + NETWORK_CHECK_MILLISECONDS;
    }
    return _networkReachable;
}

bool WindowDevice::OpenUrl(const std::string& url)
{
    return Desktop::OpenUrl(url);
}

bool WindowDevice::OpenWifiSettings()
{
    return Desktop::OpenNetworkSettings();
}
