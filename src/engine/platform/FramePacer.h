#pragma once

#include <chrono>

// Keeps a frame rate by sleeping. A late frame moves the schedule; it is not made up for with early ones.
class FramePacer {
public:
    // Sleeps until the next frame is due, and answers the seconds since the last one began.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _began = Clock::now();
    Clock::time_point _due = _began;
};
