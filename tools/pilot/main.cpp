#include "app/CommandLine.h"
#include "pilot/Benchmark.h"
#include "pilot/Commands.h"
#include "pilot/Pilot.h"

#include <csignal>
#include <iostream>

namespace {

// Process start, as near as the program can see it, for the benchmark's time to the first frame.
const auto STARTED = std::chrono::steady_clock::now();

void Serve(Options options)
{
    if (options.benchmark)
        return RunBenchmark(std::move(options), STARTED);
    // A reader that has gone away ends the run in order, like the end of input.
    std::signal(SIGPIPE, SIG_IGN);
    Pilot pilot(std::move(options));
    for (std::string line; std::cout && std::getline(std::cin, line);)
        std::cout << Answer(pilot, line) << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    return RunProgram(Program::Pilot, argc, argv, Serve);
}
