#include "engine/platform/sdl/GlWindow.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver keeps in its statics would look leaked once it is unloaded, so it never is.
extern "C" int dlclose(void*)
{
    return 0;
}

// The driver's libraries are loaded at run time, so their thread-local blocks are allocated as they are first used.
// This address sanitizer finds their bounds by a rule for an older C library, which now and then takes a block that
// starts 16 bytes into a page for one with a header in front of it, and hands the leak checker a range that crashes
// it at exit. Without that rule the leak checker still counts every block the dynamic linker allocated as reachable.
extern "C" const char* __asan_default_options() // NOLINT(bugprone-reserved-identifier)
{
    return "intercept_tls_get_addr=0";
}
#endif

namespace {

// With no display SDL falls back to a driver that shows nothing.
bool IsUnseenDriver(std::string_view driver)
{
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

} // namespace

GlWindow::VideoSystem::VideoSystem(Place place)
{
    const bool offscreen = place == Place::Offscreen;
    // SDL turns SIGINT and SIGTERM into a quit event, which only a real window listens for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    // Through EGL, as on a phone; a broken GLX would also end the program before it could say why.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    if (!offscreen && IsUnseenDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on");
    }
}

GlWindow::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(Place place, const std::string& title, int width, int height)
    : _video(place), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
}
