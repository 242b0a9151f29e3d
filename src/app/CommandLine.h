#pragma once

#include "app/Options.h"

#include <functional>

enum class Program { Game, Pilot };

// The whole of a `main`: reads the options, answers --help and --version, and calls `run`.
// A bad option exits with 2 and a failure thrown by `run` with 1, each after one line on stderr.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<void(Options)>& run);
