/*
 * Paces frames by sleeping until a deadline on a steady clock.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForNextFrame(int framesPerSecond)
{
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // With a 20 ms period, a frame 5 ms late is due now, and the next 20 ms from now.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);

    const auto now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_began, now)).count();
}
