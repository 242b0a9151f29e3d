/*
 * Works out percentiles of frame times and keeps a short list of the slowest frames, held in order
 * as they arrive.
 */
#include "pilot/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <functional>

double Percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    // Nearest rank, counted from 1: a share of 0.5 over 5 samples gives ceil(2.5) = 3, the sample
    // at index 2.
    const auto rank = static_cast<std::ptrdiff_t>(std::ceil(share * static_cast<double>(samples.size())));
    const auto sample = samples.begin() + std::max<std::ptrdiff_t>(rank - 1, 0);
    std::nth_element(samples.begin(), sample, samples.end());
    return *sample;
}

void FrameStats::Note(SlowFrame frame)
{
    if (slowest.size() == SLOWEST_KEPT && frame.ms <= slowest.back().ms)
        return;
    slowest.insert(std::ranges::upper_bound(slowest, frame.ms, std::greater{}, &SlowFrame::ms), std::move(frame));
    if (slowest.size() > SLOWEST_KEPT)
        slowest.pop_back();
}
