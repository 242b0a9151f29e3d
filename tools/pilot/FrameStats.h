#pragma once

#include <string>
#include <vector>

// What a stretch of frames cost. Times are in milliseconds; a frame's is its logic and its drawing together.
struct FrameStats {
    // One of the slowest frames, and what went on in it.
    struct SlowFrame {
        int frame = 0;
        double ms = 0;
        double logicMs = 0;
        std::string screen;
        int uploads = 0;
        double uploadedMegabytes = 0;
    };
    static constexpr std::size_t SLOWEST_KEPT = 10;

    std::vector<double> logicMs, frameMs;
    int drawCallsMax = 0;
    // The slowest first.
    std::vector<SlowFrame> slowest;

    // Keeps the frame if it is among the slowest.
    void Note(SlowFrame frame);
};

// The value that `share` of the samples do not exceed; 0 when there are none.
double Percentile(std::vector<double> samples, double share);
