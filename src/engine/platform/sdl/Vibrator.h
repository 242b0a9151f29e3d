#pragma once

// SDL's own name for its haptic device, declared here to keep SDL's header out.
struct _SDL_Haptic; // NOLINT(bugprone-reserved-identifier)

// The first thing that can rumble: a phone's motor, or a game pad on a desktop.
class Vibrator {
public:
    Vibrator();
    Vibrator(const Vibrator&) = delete;
    ~Vibrator();

    void Vibrate(int milliseconds) const;

private:
    bool _started = false;
    _SDL_Haptic* _haptic = nullptr;
};
