#pragma once

#include <string>

// What the game was started with, filled in before the first scene loads: read it with `PerRun<LaunchInfo>()`.
struct LaunchInfo {
    std::string version;
    // Empty for the configuration that ships with the game.
    std::string remoteConfigUrl;
};
