#include "bake/sound/Inspection.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <deque>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace bake::sound {
namespace {

// The level is the largest swing in the last moment, which rides over the cycles of all but a low hum.
constexpr double LEVEL_WINDOW_SECONDS = 0.001;
constexpr double RISE_SPAN_SECONDS = 0.001;
// Quieter than this share of the peak is silence.
constexpr double SILENCE_SHARE = 0.01;
// The attack ends at this share of the loudest of its first moments.
constexpr double FULL_SHARE = 0.9;
constexpr double OPENING_SECONDS = 0.05;
// The ending is read over its last moments, unless they are quieter than this share of the peak.
constexpr double CLOSING_SECONDS = 0.1;
constexpr double LOUD_SHARE = 0.1;
// A click rises out of less than this share of the level that follows it, to a level of at least QUIET_SHARE of the
// peak.
constexpr double SILENT_BEFORE_SHARE = 0.03;
constexpr double QUIET_SHARE = 0.1;
constexpr double AHEAD_SECONDS = 0.01;

constexpr size_t SPECTRUM_SIZE = 4096;
constexpr double BAND_HZ = double(SAMPLE_RATE) / SPECTRUM_SIZE;
constexpr double TONE_NEIGHBOURS_HZ = 400;
constexpr double TONE_WIDTH_HZ = 40;
constexpr double TONE_ABOVE_DB = 10;
// Above this the ear hears little, and the synthesiser's own folding leaves faint lines.
constexpr double TONE_TOP_HZ = 16000;

// The most a sound may do before the baker refuses it.
constexpr double SHORTEST_ATTACK_SECONDS = 0.002;
constexpr double SHORTEST_ENDING_SECONDS = 0.018;
constexpr double STEEPEST_RISE = 0.5; // out of silence to full level in 2 ms
constexpr double MOST_HIGH_SHARE = 0.08;
constexpr double LOUDEST_TONE_DB = -45;

// The largest magnitude in the window that ends at each frame.
std::vector<float> Level(const std::vector<float>& samples)
{
    const size_t window = FramesIn(LEVEL_WINDOW_SECONDS);
    std::vector<float> level(samples.size());
    std::deque<size_t> candidates; // frames whose magnitudes fall from front to back
    size_t next = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        for (; next <= i; ++next) {
            while (!candidates.empty() && std::abs(samples[candidates.back()]) <= std::abs(samples[next]))
                candidates.pop_back();
            candidates.push_back(next);
        }
        while (candidates.front() + window < i)
            candidates.pop_front();
        level[i] = std::abs(samples[candidates.front()]);
    }
    return level;
}

void Transform(std::vector<std::complex<double>>& values)
{
    const size_t size = values.size();
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    for (size_t length = 2; length <= size; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / double(length));
        for (size_t start = 0; start < size; start += length) {
            std::complex<double> turn = 1;
            for (size_t k = 0; k < length / 2; ++k, turn *= step) {
                const std::complex<double> even = values[start + k], odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
            }
        }
    }
}

// The mean power in each band of the spectrum, over half-overlapping windows.
std::vector<double> Spectrum(const std::vector<float>& samples)
{
    std::vector<double> power(SPECTRUM_SIZE / 2);
    std::vector<std::complex<double>> values(SPECTRUM_SIZE);
    for (size_t start = 0; start == 0 || start + SPECTRUM_SIZE <= samples.size(); start += SPECTRUM_SIZE / 2) {
        for (size_t i = 0; i < SPECTRUM_SIZE; ++i)
            values[i] = (start + i < samples.size() ? samples[start + i] : 0.f) *
                        (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / SPECTRUM_SIZE));
        Transform(values);
        for (size_t i = 0; i < power.size(); ++i)
            power[i] += std::norm(values[i]);
    }
    return power;
}

// The loudest narrow peak above `hz`: a line that stands over its neighbours, as a partial does over noise.
void FindTone(const std::vector<double>& power, double hz, Inspection& inspection)
{
    const auto bins = [&](double width) { return size_t(width / BAND_HZ); };
    const double total = std::accumulate(power.begin(), power.end(), 1e-30);
    inspection.toneLevel = -300;
    for (size_t i = bins(hz); i < bins(TONE_TOP_HZ); ++i) {
        std::vector<double> neighbours;
        for (size_t j = i - bins(TONE_NEIGHBOURS_HZ); j <= i + bins(TONE_NEIGHBOURS_HZ); ++j)
            if (j + bins(TONE_WIDTH_HZ) < i || j > i + bins(TONE_WIDTH_HZ))
                neighbours.push_back(power[j]);
        std::ranges::nth_element(neighbours, neighbours.begin() + long(neighbours.size() / 2));
        const double above = 10 * std::log10((power[i] + 1e-30) / (neighbours[neighbours.size() / 2] + 1e-30));
        const double level = 10 * std::log10((power[i] + 1e-30) / total);
        if (above > TONE_ABOVE_DB && level > inspection.toneLevel)
            inspection.toneLevel = level, inspection.toneHz = double(i) * BAND_HZ;
    }
}

} // namespace

Inspection Inspect(const Clip& clip, bool loops)
{
    const std::vector<float> samples = clip.Mono().samples;
    Inspection inspection{.loops = loops};
    if (samples.empty())
        return inspection;
    const std::vector<float> level = Level(samples);
    const float peak = *std::ranges::max_element(level);
    if (peak <= 0)
        return inspection;
    const size_t openingSpan = FramesIn(OPENING_SECONDS);
    const size_t closingSpan = FramesIn(CLOSING_SECONDS);
    const auto loudest = [&](size_t from, size_t to) {
        return *std::max_element(level.begin() + long(from), level.begin() + long(std::min(to, level.size())));
    };

    // The attack and the ending are read from the samples themselves, which follow a fade to within a cycle.
    std::vector<float> size(samples.size());
    std::ranges::transform(samples, size.begin(), [](float sample) { return std::abs(sample); });
    const auto heard = [&](float value) { return value > peak * SILENCE_SHARE; };
    const size_t first = size_t(std::ranges::find_if(size, heard) - size.begin());
    const size_t last = size.size() - 1 - size_t(std::find_if(size.rbegin(), size.rend(), heard) - size.rbegin());

    const float opening =
        *std::max_element(size.begin() + long(first), size.begin() + long(std::min(size.size(), first + openingSpan)));
    size_t full = first;
    while (size[full] < opening * FULL_SHARE)
        ++full;
    inspection.attackSeconds = double(full - first) / SAMPLE_RATE;

    // The ending is read as the length of the even fade that would halve the closing level as quickly. An ending
    // that is already quiet cannot be heard to stop.
    const size_t closingStart = last > closingSpan ? last - closingSpan : 0;
    const float closing = *std::max_element(size.begin() + long(closingStart), size.begin() + long(last) + 1);
    size_t lastHalf = last;
    while (lastHalf > closingStart && size[lastHalf] < closing / 2)
        --lastHalf;
    inspection.endingSeconds = closing < peak * LOUD_SHARE ? clip.Seconds() : 2 * double(last - lastHalf) / SAMPLE_RATE;

    const size_t span = FramesIn(RISE_SPAN_SECONDS);
    // How much of the level that follows is reached within a millisecond. A looping sound runs on from its end into
    // its start, so the rise is measured across the seam too.
    for (size_t i = 0; i < level.size(); ++i) {
        const float before = i >= span ? level[i - span]
                             : loops   ? level[(level.size() + i - span) % level.size()]
                                       : level[0];
        const float ahead = loudest(i, i + FramesIn(AHEAD_SECONDS));
        // Only a rise out of near silence is heard as a click; out of a sound it is a beat.
        if (ahead < peak * QUIET_SHARE || before > ahead * SILENT_BEFORE_SHARE)
            continue;
        if (const double rise = (level[i] - before) / ahead; rise > inspection.steepestRise)
            inspection.steepestRise = rise, inspection.steepestRiseAt = double(i) / SAMPLE_RATE;
    }

    const std::vector<double> power = Spectrum(samples);
    const size_t high = size_t(HIGH_HZ / BAND_HZ);
    const double total = std::accumulate(power.begin(), power.end(), 1e-30);
    inspection.highShare = std::accumulate(power.begin() + long(high), power.end(), 0.0) / total;
    FindTone(power, TONE_HZ, inspection);
    return inspection;
}

std::vector<std::string> EffectFaults(const Inspection& inspection)
{
    std::vector<std::string> faults;
    if (!inspection.loops && inspection.attackSeconds < SHORTEST_ATTACK_SECONDS)
        faults.push_back(fmt::format("it starts at full level within {:.1f} ms, where a soft attack takes {:.0f} ms",
                                     inspection.attackSeconds * 1000, SHORTEST_ATTACK_SECONDS * 1000));
    if (!inspection.loops && inspection.endingSeconds < SHORTEST_ENDING_SECONDS)
        faults.push_back(fmt::format("it stops within {:.1f} ms of full level, where a soft ending takes {:.0f} ms",
                                     inspection.endingSeconds * 1000, SHORTEST_ENDING_SECONDS * 1000));
    if (inspection.steepestRise > STEEPEST_RISE)
        faults.push_back(
            fmt::format("it clicks at {:.3f} s, rising by {:.0f} % of the level that follows in a millisecond",
                        inspection.steepestRiseAt, inspection.steepestRise * 100));
    if (inspection.highShare > MOST_HIGH_SHARE)
        faults.push_back(fmt::format("{:.0f} % of its energy is above {:.0f} kHz, where {:.0f} % is the most",
                                     inspection.highShare * 100, HIGH_HZ / 1000, MOST_HIGH_SHARE * 100));
    return faults;
}

std::vector<std::string> TuneFaults(const Inspection& inspection)
{
    std::vector<std::string> faults;
    if (inspection.toneLevel > LOUDEST_TONE_DB)
        faults.push_back(
            fmt::format("a tone whistles at {:.0f} Hz, {:.0f} dB under the whole, where {:.0f} dB is the most",
                        inspection.toneHz, -inspection.toneLevel, -LOUDEST_TONE_DB));
    return faults;
}

void Refuse(const std::vector<std::string>& faults)
{
    if (!faults.empty())
        throw std::runtime_error(fmt::format("{}", fmt::join(faults, "; ")));
}

} // namespace bake::sound
