/*
 * Measures the game by letting a bot play it twice over, first drawn and then undrawn, and prints
 * the figures as a table. One Pilot serves all the plays, so progress carries over and the order
 * of the modes matters. The drawn round supplies frame times, draw calls and the process peak; the
 * undrawn one supplies logic times. Between drawn plays the floor is measured again, as the
 * yardstick for the median frame.
 */
#include "pilot/Benchmark.h"

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "pilot/Pilot.h"
#include "pilot/bot/Bot.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FLOOR_FRAMES = 300;
constexpr double MEGABYTE = 1024.0 * 1024.0;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the median of 300 frames, so a few disturbed ones do not shift it. Finish lies inside the
// timed span, so its cost counts too.
double FloorMs()
{
    std::vector<double> samples;
    for (int frame = 0; frame < FLOOR_FRAMES; ++frame) {
        const auto start = Clock::now();
        Renderer::DrawFloor();
        Renderer::Finish();
        samples.push_back(MillisecondsSince(start));
    }
    return Percentile(std::move(samples), 0.5);
}

// The most memory that the process has held, from the system's own count.
double PeakProcessMegabytes()
{
    // The kernel gives this peak in kB after the label: 204800 becomes 200 MB. If the file or the
    // line is absent, the answer is 0.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) {
            std::istringstream fields(line.substr(6));
            double kilobytes = 0;
            fields >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

struct Row {
    std::string figure;
    double measured;
    std::string unit;
    // Only printed. Whether it was reached is worked out apart in `met`, because some limits are
    // strict, some are inclusive, and the first is a multiple of the floor.
    double target;
    bool met;
};

} // namespace

// Prints nothing to stdout until all plays are over, and throws PilotError in place of the table
// if the game logged an error in any of them.
void RunBenchmark(Options options, Clock::time_point started)
{
    // Both are copied now because the options are moved into the pilot next.
    const int width = options.width;
    const int height = options.height;
    Pilot pilot(std::move(options));
    pilot.SetDrawing(true);
    pilot.Step();
    // Read right after the first drawn step, before the floor frames can add to it.
    const double startMs = MillisecondsSince(started);
    // Other work on the machine moves the floor, so it is measured between the plays as well.
    std::vector<double> floors{FloorMs()};

    // The minimart opens after two main plays.
    constexpr std::pair<const char*, PlayMode> MODES[] = {{"main", PlayMode::Main},
                                                          {"dining", PlayMode::Dining},
                                                          {"main", PlayMode::Main},
                                                          {"minimart", PlayMode::Minimart}};
    FrameStats drawn;
    std::size_t textureBytes = Texture::TotalBytes();
    // The result is dropped, so that the frames of the start do not count with the plays.
    pilot.TakeStats();
    for (const auto& [name, mode] : MODES) {
        fmt::print(stderr, "playing {} with every frame drawn\n", name);
        Bot(pilot).Play(mode);
        FrameStats stats = pilot.TakeStats();
        // Frames of all four plays are pooled, so the percentiles are over frames and a longer
        // play weighs more.
        drawn.frameMs.insert(drawn.frameMs.end(), stats.frameMs.begin(), stats.frameMs.end());
        drawn.drawCallsMax = std::max(drawn.drawCallsMax, stats.drawCallsMax);
        // Note takes in each play's slow frames in turn, so the closing list covers all the plays
        // together.
        for (FrameStats::SlowFrame& frame : stats.slowest)
            drawn.Note(std::move(frame));
        textureBytes = std::max(textureBytes, Texture::TotalBytes());
        // With the one before the first play this makes five floors, and their median is used
        // below.
        floors.push_back(FloorMs());
    }
    const double floorMs = Percentile(floors, 0.5);
    // The game is always drawn; the plays below only time the logic. With no frame to keep them on the card, each of
    // their photos reads every page it shows, so they are left out of the process's peak and given beside it.
    const double processMegabytes = PeakProcessMegabytes();

    // Must come after the process peak is read, since that mark never falls again and these plays
    // may raise it.
    pilot.SetDrawing(false);
    std::vector<double> logicMs;
    for (const auto& [name, mode] : MODES) {
        fmt::print(stderr, "playing {} without drawing\n", name);
        Bot(pilot).Play(mode);
        const FrameStats stats = pilot.TakeStats();
        logicMs.insert(logicMs.end(), stats.logicMs.begin(), stats.logicMs.end());
        // Textures are sampled only at the start and after each play, in both rounds, and the
        // highest value is kept.
        textureBytes = std::max(textureBytes, Texture::TotalBytes());
    }
    // Errors from the drawn and the undrawn plays alike end the benchmark here.
    if (!pilot.Errors().empty())
        throw PilotError("the game logged an error: " + pilot.Errors().front());

    const double median = Percentile(drawn.frameMs, 0.5);
    const double p99 = Percentile(drawn.frameMs, 0.99);
    // Share 1 is the slowest frame of all.
    const double worst = Percentile(drawn.frameMs, 1);
    const double logic = Percentile(logicMs, 0.5);
    const double textureMegabytes = static_cast<double>(textureBytes) / MEGABYTE;
    // The median is judged against this machine's floor: with a floor of 1.2 ms it may reach 3.6
    // ms. The other rows have fixed limits.
    const Row rows[] = {
        {"median frame", median / floorMs, "x floor", 3, median <= 3 * floorMs},
        {"99th percentile frame", p99, "ms", 16.7, p99 < 16.7},
        {"worst frame", worst, "ms", 100, worst < 100},
        {"logic per frame, median", logic, "ms", 0.2, logic < 0.2},
        {"draw calls, most in a frame", static_cast<double>(drawn.drawCallsMax), "", 60, drawn.drawCallsMax <= 60},
        {"start to first frame", startMs / 1000, "s", 0.5, startMs < 500},
        {"textures, most at home", textureMegabytes, "MB", 128, textureMegabytes <= 128},
        {"process, peak", processMegabytes, "MB", 400, processMegabytes <= 400},
    };

    fmt::print("at {}x{}\n", width, height);
    fmt::print("floor: {:.3f} ms, from {:.3f} to {:.3f} between plays (a clear and one blended full-screen picture)\n",
               floorMs, *std::ranges::min_element(floors), *std::ranges::max_element(floors));
    fmt::print("frames drawn: {}, median {:.3f} ms\n\n", drawn.frameMs.size(), median);
    fmt::print("| {:<28} | {:>10} | {:<7} | {:>7} | {:<4} |\n", "figure", "measured", "unit", "target", "met");
    // Empty strings padded with dashes draw the rule beneath the table's head.
    fmt::print("| {:-<28} | {:->10} | {:-<7} | {:->7} | {:-<4} |\n", "", "", "", "", "");
    for (const Row& row : rows)
        fmt::print("| {:<28} | {:>10.3f} | {:<7} | {:>7g} | {:<4} |\n", row.figure, row.measured, row.unit, row.target,
                   row.met ? "yes" : "NO");

    // Read a second time, now with the undrawn plays included, so it cannot be lower than the
    // figure in the table.
    fmt::print("\nprocess, peak with the plays without drawing as well: {:.3f} MB\n", PeakProcessMegabytes());
    fmt::print("\nthe slowest drawn frames:\n");
    for (const FrameStats::SlowFrame& frame : drawn.slowest)
        fmt::print("  frame {:>6}: {:7.2f} ms ({:.2f} of logic) on {}, {} textures uploaded ({:.1f} MB)\n", frame.frame,
                   frame.ms, frame.logicMs, frame.screen.empty() ? "no screen" : frame.screen, frame.uploads,
                   frame.uploadedMegabytes);
}
