#include "app/CommandLine.h"
#include "pilot/Commands.h"
#include "pilot/Pilot.h"

#include <csignal>
#include <iostream>

namespace {

void Serve(Options options)
{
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
