/*
 * Runs SoX on a generated signal or on a given clip and reads the result back as mono floats. Both
 * entry points put HEADROOM before the caller's effects and leave the command line, the clipping
 * check and the reading to RunSox.
 */
#include "bake/sound/Sox.h"

#include "bake/sound/Workbench.h"

#include <sstream>
#include <stdexcept>

namespace bake::sound {
namespace {

// SoX works in integers, so resonant filters and echoes need room above the signal.
constexpr char HEADROOM[] = " gain -18 ";
constexpr float INPUT_PEAK = 0.5;

// The chain is split at white space alone, so quotes do not hold words together.
Clip RunSox(const Workbench& bench, const std::vector<std::string>& input, const std::string& chain)
{
    const std::string rate = std::to_string(SAMPLE_RATE);
    // -R makes SoX's random numbers repeat from run to run.
    std::vector<std::string> command = {"sox", "-R", "-r", rate, "-c", "1"};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), {"-r", rate, "-c", "1", "-t", "f32", bench.Path("out")});
    std::istringstream words(chain);
    for (std::string word; words >> word;)
        command.push_back(word);

    // SoX only warns of clipping and still reports success, so its printed text is searched.
    if (bench.Run(command).find("clipped") != std::string::npos)
        throw std::runtime_error("the sound clips; lower the gain in its effects");
    return bench.ReadRaw("out", 1);
}

} // namespace

Clip SoxSynth(const std::string& synth, const std::string& effects)
{
    return RunSox(Workbench(), {"-n"}, "synth " + synth + HEADROOM + effects);
}

Clip SoxEffects(Clip mono, const std::string& effects)
{
    if (effects.empty() || mono.Peak() == 0)
        return mono;
    const Workbench bench;
    // Every input enters at the same level, whatever its own: a peak of 0.5 less 18 dB is about
    // 0.06. Silence has returned above, as it would divide by zero.
    mono.Scale(INPUT_PEAK / mono.Peak());
    bench.WriteRaw("in", mono);
    return RunSox(bench, {"-t", "f32", bench.Path("in")}, HEADROOM + effects);
}

} // namespace bake::sound
