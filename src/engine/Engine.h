#pragma once

#include <cstdint>
#include <string>

// One run of a game, from start to teardown. Only one exists at a time; the next one starts from nothing.
// It owns the order of a frame and of the application's life.
class Engine {
public:
    struct Settings {
        std::string contentFolder;
        std::uint64_t seed = 0;
    };

    explicit Engine(const Settings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void RunFrame(float realDelta);

    void SetPaused(bool paused);
    void Quit();
};
