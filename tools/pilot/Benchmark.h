#pragma once

#include "app/Options.h"

#include <chrono>

// Plays every mode with every frame drawn and prints what it cost beside the targets and the floor:
// the least that a frame can cost on this machine, a clear and one picture blended over the whole screen.
// `started` is when the process began.
void RunBenchmark(Options options, std::chrono::steady_clock::time_point started);
