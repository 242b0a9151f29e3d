#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Device;
struct DeviceEvent;

// One run of a game on a device, from start to teardown. Only one exists at a time; the next one starts from nothing.
// It owns the order of a frame and of the application's life.
class Engine {
public:
    struct Settings {
        std::string contentFolder;
        std::uint64_t seed = 0;
        // The screen, in pixels.
        int width = 540, height = 960;
        // What in the data folder belongs with the saved progress, beside the preferences.
        std::vector<std::string> keptWithSave;
    };

    Engine(Device& device, const Settings& settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs and shows frames at the device's rate until it asks to quit.
    void Run();

    // For whoever keeps the clock instead. `draw` is called where a frame is drawn. While paused or after quitting,
    // a frame only listens to the device.
    void RunFrame(float realDelta, const std::function<void()>& draw = {});
    void Draw();

    void SetPaused(bool paused);
    void Quit();

private:
    // A member, so that a start that fails half way is cleaned up too.
    struct Teardown {
        ~Teardown();
    };

    void Handle(const DeviceEvent& event);
    void AnnounceStart();

    Teardown _teardown;
    Device& _device;
    std::optional<std::string> _announcedScene;
    bool _paused = false;
    bool _hasQuit = false;
};
