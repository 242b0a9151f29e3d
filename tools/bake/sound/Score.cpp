#include "bake/sound/Score.h"

#include "bake/Files.h"
#include "bake/sound/Inspection.h"
#include "bake/sound/Levelling.h"
#include "bake/sound/MidiOutline.h"
#include "bake/sound/SourceError.h"
#include "bake/sound/Workbench.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace bake::sound {
namespace {

constexpr char SOUND_FONT[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
constexpr char MIDI_FILE[] = "score.mid";
// The synthesiser's bells and cymbals carry faint whistling partials far above their notes; music keeps none of them.
constexpr double MUSIC_TOP_HZ = 8500;
constexpr int MUSIC_TOP_STAGES = 4;
constexpr double JINGLE_ATTACK_SECONDS = 0.005;

// abc2midi reports success whatever it finds, so its words are all there is to go by:
// "Warning in line-char 6-3 : Bar 1 has 3/2 time units while the time signature has 4".
void ThrowFirstComplaint(const std::filesystem::path& score, const std::string& printed)
{
    const std::string marker = "line-char ";
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("Error") && !line.starts_with("Warning"))
            continue;
        const size_t at = line.find(marker);
        const int number = at == line.npos ? 1 : std::atoi(line.c_str() + at + marker.size());
        const size_t colon = line.find(": ");
        throw SourceError(score.string() + ":" + std::to_string(number),
                          colon == line.npos ? line : line.substr(colon + 2));
    }
}

// Leaves the MIDI file on the bench.
MidiOutline Transcribe(const std::filesystem::path& score, const Workbench& bench)
{
    ThrowFirstComplaint(score, bench.Run({"abc2midi", std::filesystem::absolute(score), "-o", bench.Path(MIDI_FILE)}));
    if (!std::filesystem::exists(bench.Path(MIDI_FILE)))
        throw std::runtime_error("the score holds no tune");
    return ReadMidiOutline(ReadFile(bench.Path(MIDI_FILE)));
}

// The sound of the bench's MIDI file, with the last notes' release and reverb, and nothing of what lies above the
// music's top.
Clip Perform(const MidiOutline& midi, const Workbench& bench)
{
    if (!std::filesystem::exists(SOUND_FONT))
        throw std::runtime_error(std::string("the sound font is not installed: ") + SOUND_FONT);

    // Loaded this way, with no reset, the font unpacks only the instruments that are played. A reset would put a
    // piano on every channel, and unpacking that takes longer than rendering a whole tune.
    std::string setup = std::string("load ") + SOUND_FONT + " 0\n";
    for (size_t channel : midi.channelsOnDefaults)
        setup += "prog " + std::to_string(channel) + " 0\n";
    WriteFile(bench.Path("setup"), setup);

    std::vector<std::string> command = {"fluidsynth", "-niq", "-f", bench.Path("setup"), "-T", "raw", "-O", "float"};
    for (const char* setting : {"synth.default-soundfont=", "synth.dynamic-sample-loading=1", "player.reset-synth=0",
                                "synth.lock-memory=0", "synth.chorus.active=0"})
        command.insert(command.end(), {"-o", setting});
    command.insert(command.end(), {"-r", std::to_string(SAMPLE_RATE), "-F", bench.Path("out"), bench.Path(MIDI_FILE)});
    bench.Run(command);
    Clip clip = bench.ReadRaw("out", 2);
    clip.LowPass(MUSIC_TOP_HZ, MUSIC_TOP_STAGES);
    return clip;
}

} // namespace

Clip RenderTune(const std::filesystem::path& score)
{
    return Blaming(score.string() + ":1", [&] {
        const Workbench bench;
        const MidiOutline midi = Transcribe(score, bench);
        if (midi.changesTempo)
            throw std::runtime_error("a looping tune must keep one tempo");
        Clip clip = Perform(midi, bench);
        clip.FoldIntoLoop(midi.seconds);
        LevelTune(clip);
        Refuse(TuneFaults(Inspect(clip, true)));
        return clip;
    });
}

Clip RenderJingle(const std::filesystem::path& score)
{
    return Blaming(score.string() + ":1", [&] {
        const Workbench bench;
        Clip clip = Perform(Transcribe(score, bench), bench).Mono();
        clip.FadeIn(JINGLE_ATTACK_SECONDS);
        clip.TrimTail();
        LevelEffect(clip, 0);
        const Inspection inspection = Inspect(clip, false);
        std::vector<std::string> faults = EffectFaults(inspection);
        std::ranges::copy(TuneFaults(inspection), std::back_inserter(faults));
        Refuse(faults);
        return clip;
    });
}

} // namespace bake::sound
