#pragma once

#include "bake/sound/Clip.h"

#include <string>
#include <vector>

namespace bake::sound {

// What the baker can measure of a finished sound that an ear would call a fault.
struct Inspection {
    bool loops = false;        // a loop has no start or end, only a seam
    double attackSeconds = 0;  // from the first sound to its first full level
    double endingSeconds = 0;  // from the last full level to silence
    double steepestRise = 0;   // the most the level climbs out of silence in a millisecond, as a share of where it goes
    double steepestRiseAt = 0; // seconds
    double highShare = 0;      // of the energy, the share above HIGH_HZ
    double toneLevel = 0;      // the loudest narrow peak above TONE_HZ, in decibels of the whole
    double toneHz = 0;
};

constexpr double HIGH_HZ = 8000;
constexpr double TONE_HZ = 9500;

Inspection Inspect(const Clip& clip, bool loops);

// The faults of an effect that plays once or loops, and of a tune; each names what it measured.
std::vector<std::string> EffectFaults(const Inspection& inspection);
std::vector<std::string> TuneFaults(const Inspection& inspection);
// Throws the faults, if there are any, as one message.
void Refuse(const std::vector<std::string>& faults);

} // namespace bake::sound
