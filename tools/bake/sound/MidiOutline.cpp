/*
 * Scans a MIDI file once, front to back, to learn how long its tune lasts, whether its tempo
 * changes and which channels sound before choosing an instrument. One position moves through the
 * bytes as they are read, so the calls must follow the file's order. Tempo and instruments are
 * gathered across tracks.
 */
#include "bake/sound/MidiOutline.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace bake::sound {
namespace {

constexpr size_t META_EVENT = 0xff;
constexpr size_t SET_TEMPO = 0x51;
constexpr size_t SYSTEM_EVENT = 0xf0;
constexpr size_t NOTE_ON = 0x90;
constexpr size_t PROGRAM_CHANGE = 0xc0;
constexpr size_t CHANNEL_PRESSURE = 0xd0;
constexpr size_t DEFAULT_MICROSECONDS_A_BEAT = 500000;

// Walks a file as abc2midi writes it, in which every event has its status byte.
// Notes are passed over; only their time and channel matter.
class MidiReader {
public:
    explicit MidiReader(const std::string& bytes) : _bytes(bytes) {}

    MidiOutline Read()
    {
        _at = 10; // past the header's name, size and format
        const size_t tracks = Number(2);
        const size_t ticksABeat = std::max<size_t>(Number(2), 1);
        // Tracks sound together, so the longest sets the length, not their sum.
        size_t ticks = 0;
        for (size_t i = 0; i < tracks; ++i)
            ticks = std::max(ticks, TrackTicks());
        // Each track ends a few ticks after its last bar line.
        const size_t beats = ticks / ticksABeat;
        // With 480 ticks a beat, 7690 ticks are 16 whole beats; at 500000 microseconds each, they
        // last 8 seconds.
        _outline.seconds = double(beats * _tempo.value_or(DEFAULT_MICROSECONDS_A_BEAT)) / 1e6;
        return _outline;
    }

private:
    size_t TrackTicks()
    {
        _at += 4; // the chunk's name
        const size_t size = Number(4);
        size_t ticks = 0;
        // A time step stands before each event: the body reads it, then the loop's own step passes
        // the event.
        for (const size_t end = _at + size; _at < end; Event())
            ticks += VariableNumber();
        return ticks;
    }

    void Event()
    {
        const size_t status = Number(1);
        if (status < SYSTEM_EVENT) {
            const size_t kind = status & 0xf0;
            const size_t channel = status & 0x0f;
            if (kind == PROGRAM_CHANGE)
                _channelsWithInstruments.insert(channel);
            if (kind == NOTE_ON && !_channelsWithInstruments.contains(channel))
                _outline.channelsOnDefaults.insert(channel);
            _at += kind == PROGRAM_CHANGE || kind == CHANNEL_PRESSURE ? 1 : 2;
            return;
        }
        // Only a meta event has a type byte before its size; the short circuit leaves a system
        // event's size unread.
        const bool isTempo = status == META_EVENT && Number(1) == SET_TEMPO;
        const size_t size = VariableNumber();
        if (!isTempo) {
            _at += size;
            return;
        }
        const size_t tempo = Number(size);
        // Naming the same tempo again is no change, nor is the first tempo after the default.
        if (_tempo && *_tempo != tempo)
            _outline.changesTempo = true;
        _tempo = tempo;
    }

    size_t Number(size_t bytes)
    {
        size_t value = 0;
        for (size_t i = 0; i < bytes; ++i) {
            if (_at >= _bytes.size())
                throw std::runtime_error("the MIDI file is cut short");
            value = value << 8 | uint8_t(_bytes[_at++]);
        }
        return value;
    }

    // Seven bits a byte, with the top bit set on all but the last: 0x83 0x60 gives 3 * 128 + 96 =
    // 480.
    size_t VariableNumber()
    {
        for (size_t value = 0;;) {
            const size_t byte = Number(1);
            value = value << 7 | (byte & 0x7f);
            if (byte < 0x80)
                return value;
        }
    }

    const std::string& _bytes;
    size_t _at = 0;
    std::optional<size_t> _tempo;
    std::set<size_t> _channelsWithInstruments;
    MidiOutline _outline;
};

} // namespace

MidiOutline ReadMidiOutline(const std::string& midi)
{
    return MidiReader(midi).Read();
}

} // namespace bake::sound
