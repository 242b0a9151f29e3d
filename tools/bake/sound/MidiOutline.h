#pragma once

#include <set>
#include <string>

namespace bake::sound {

// The little that the baker must know of a MIDI file before the synthesiser plays it.
struct MidiOutline {
    double seconds = 0; // of its whole beats, at its last tempo
    bool changesTempo = false;
    std::set<size_t> channelsOnDefaults; // those that play before choosing an instrument, as drums do
};

// Throws when the file is cut short.
MidiOutline ReadMidiOutline(const std::string& midi);

} // namespace bake::sound
