#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace bake::sound {

constexpr int SAMPLE_RATE = 44100;

// Sound in memory: interleaved samples at the game's one rate, with full scale at 1.
// Samples may pass full scale while a sound is being mixed; levelling brings them back.
struct Clip {
    std::vector<float> samples;
    int channels = 1;

    size_t Frames() const { return samples.size() / channels; }
    double Seconds() const { return double(Frames()) / SAMPLE_RATE; }
    float Peak() const;

    void Scale(float factor);
    Clip Mono() const;

    // Cuts the clip to a length and adds what rang on past it to the start, so that it loops without a seam.
    void FoldIntoLoop(double seconds);
    // Takes away what lies above a frequency, more steeply with each stage.
    void LowPass(double hz, int stages);
    // Rises from silence over so long, so that even a struck note starts without a click.
    void FadeIn(double seconds);
    // Drops the inaudible end and fades what is left, so that a voice is free as soon as it can be.
    void TrimTail();

    // The bytes of a 16-bit WAV file, and back; reading understands only what ToWav writes.
    std::string ToWav() const;
    static Clip FromWav(const std::string& bytes);
};

size_t FramesIn(double seconds);
float FromDecibels(double decibels);

} // namespace bake::sound
