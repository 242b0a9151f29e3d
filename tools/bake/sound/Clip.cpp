/*
 * Shapes clips of sound in place and turns them into WAV bytes and back. Samples are interleaved,
 * so the methods step, cut and round by whole frames; the sample count must stay a multiple of
 * `channels`, or left and right would swap. FadeIn and TrimTail judge silence against the clip's
 * own peak, so scaling a clip does not change where it is cut.
 */
#include "bake/sound/Clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr double INAUDIBLE_DB = -52;
constexpr double TAIL_FADE_SECONDS = 0.03;

constexpr size_t WAV_HEADER_BYTES = 44;
constexpr size_t WAV_CHANNELS_AT = 22;
constexpr float FULL_SCALE = 32767;

void AppendLittleEndian(std::string& out, size_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(char(value >> (8 * i)));
}

} // namespace

size_t FramesIn(double seconds)
{
    return size_t(std::llround(seconds * SAMPLE_RATE));
}

// For amplitudes, not power: -20 dB gives 0.1.
float FromDecibels(double decibels)
{
    return float(std::pow(10.0, decibels / 20));
}

float Clip::Peak() const
{
    float peak = 0;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void Clip::Scale(float factor)
{
    for (float& sample : samples)
        sample *= factor;
}

Clip Clip::Mono() const
{
    Clip mono{std::vector<float>(Frames())};
    for (size_t i = 0; i < samples.size(); ++i)
        mono.samples[i / channels] += samples[i] / float(channels);
    return mono;
}

void Clip::FoldIntoLoop(double seconds)
{
    // At least one frame, so that the remainder below never divides by zero.
    const size_t size = std::max<size_t>(FramesIn(seconds), 1) * channels;
    // The size is whole frames, so each sample lands in its own channel. With a mono loop of 4,
    // sample 9 is added to sample 1; a clip shorter than the loop is padded with silence.
    for (size_t i = size; i < samples.size(); ++i)
        samples[i % size] += samples[i];
    samples.resize(size);
}

void Clip::FadeIn(double seconds)
{
    const float inaudible = Peak() * FromDecibels(INAUDIBLE_DB);
    // The rise begins at the first audible frame, since silence in front would otherwise use up
    // the fade. A silent clip has no such frame and stays as it is.
    const size_t start =
        size_t(std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) > inaudible; }) -
               samples.begin()) /
        channels * channels;
    std::fill(samples.begin(), samples.begin() + long(start), 0.f);
    const size_t fade = FramesIn(seconds);
    for (size_t i = start; i < std::min(samples.size(), start + fade * channels); ++i)
        samples[i] *= float((i - start) / channels) / float(fade);
}

void Clip::TrimTail()
{
    const float inaudible = Peak() * FromDecibels(INAUDIBLE_DB);
    size_t last = samples.size();
    while (last > 0 && std::abs(samples[last - 1]) <= inaudible)
        --last;
    // Rounds up to a whole frame. A silent clip ends up empty.
    samples.resize((last + channels - 1) / channels * channels);

    const size_t fade = std::min(FramesIn(TAIL_FADE_SECONDS) * channels, samples.size());
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

// `hz` must lie between 0 and half of SAMPLE_RATE for the filter to be stable. Levels far below it
// pass unchanged.
void Clip::LowPass(double hz, int stages)
{
    // Butterworth biquads, one set of state for each channel.
    const double w = 2 * std::numbers::pi * hz / SAMPLE_RATE;
    const double alpha = std::sin(w) / std::numbers::sqrt2;
    const double a0 = 1 + alpha;
    const double b0 = (1 - std::cos(w)) / 2 / a0, b1 = (1 - std::cos(w)) / a0, b2 = b0;
    const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
    for (int stage = 0; stage < stages; ++stage)
        for (int channel = 0; channel < channels; ++channel) {
            double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
            for (size_t i = size_t(channel); i < samples.size(); i += size_t(channels)) {
                const double y = b0 * samples[i] + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
                // The order matters: older values move back first, and the input is remembered
                // before the output overwrites it.
                x2 = x1, x1 = samples[i], y2 = y1, y1 = y;
                samples[i] = float(y);
            }
        }
}

std::string Clip::ToWav() const
{
    const size_t dataBytes = samples.size() * 2;
    std::string wav = "RIFF";
    wav.reserve(WAV_HEADER_BYTES + dataBytes);
    // The size leaves out the first 8 bytes, "RIFF" and the size itself.
    AppendLittleEndian(wav, WAV_HEADER_BYTES - 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4); // size of this chunk
    AppendLittleEndian(wav, 1, 2);  // plain PCM
    AppendLittleEndian(wav, channels, 2);
    AppendLittleEndian(wav, SAMPLE_RATE, 4);
    AppendLittleEndian(wav, SAMPLE_RATE * channels * 2, 4); // bytes a second
    AppendLittleEndian(wav, channels * 2, 2);               // bytes a frame
    AppendLittleEndian(wav, 16, 2);                         // bits a sample
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    // Clamping makes a sample past full scale flatten out instead of wrapping to the other sign.
    for (float sample : samples)
        AppendLittleEndian(wav, uint16_t(std::lrint(std::clamp(sample, -1.f, 1.f) * FULL_SCALE)), 2);
    return wav;
}

Clip Clip::FromWav(const std::string& bytes)
{
    if (bytes.size() < WAV_HEADER_BYTES || !bytes.starts_with("RIFF"))
        throw std::runtime_error("not a WAV file");
    Clip clip{.channels = bytes[WAV_CHANNELS_AT] == 2 ? 2 : 1};
    const size_t count = (bytes.size() - WAV_HEADER_BYTES) / 2;
    // Drops an incomplete last frame.
    clip.samples.resize(count - count % clip.channels);
    const char* data = bytes.data() + WAV_HEADER_BYTES;
    // Unsigned bytes keep the low one from spreading its sign into the high one. Bytes 01 80 make
    // 0x8001, which is -32767 and so -1.
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = int16_t(uint8_t(data[2 * i]) | uint8_t(data[2 * i + 1]) << 8) / FULL_SCALE;
    return clip;
}

} // namespace bake::sound
