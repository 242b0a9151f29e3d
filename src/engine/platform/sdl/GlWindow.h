#pragma once

#include <memory>
#include <string>

struct SDL_Window;

// SDL's video system with one window and its current OpenGL ES 3 context.
// The window starts hidden. Making one throws, with a line for the player, when there is no display or no OpenGL.
class GlWindow {
public:
    enum class Place { Desktop, Offscreen };

    GlWindow(Place place, const std::string& title, int width, int height);

    SDL_Window* Handle() const { return _window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Place place);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
