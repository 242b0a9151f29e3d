#pragma once

#include <vector>

// What a stretch of frames cost. Times are in milliseconds; a frame's is its logic and its drawing together.
struct FrameStats {
    std::vector<double> logicMs, frameMs;
    int drawCallsMax = 0;
};

// The value that `share` of the samples do not exceed; 0 when there are none.
double Percentile(std::vector<double> samples, double share);
