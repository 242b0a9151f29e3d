#pragma once

#include <string>
#include <vector>

// How a finished command went.
struct ShellResult {
    int exitCode = 0;
    std::vector<std::string> out, err;
};

// Runs a shell command in an empty folder that is also its home, with the built programs on the path and no display.
ShellResult RunShell(const std::string& command);
