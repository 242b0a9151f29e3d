#pragma once

#include "engine/base/Time.h"

#include <cstdint>
#include <optional>
#include <string>

enum class NetworkMode { Auto, Online, Offline };

// How a run of the game is set up.
struct Options {
    int width = 540, height = 960;
    // Empty for the program's own default.
    std::string dataFolder;
    std::string remoteConfigUrl;
    NetworkMode network = NetworkMode::Auto;
    bool verbose = false;

    // Only the pilot's command line has these. No date means today.
    std::uint64_t seed = 1;
    std::optional<Date> date;
    // Instead of reading commands, plays every mode and prints what the frames cost.
    bool benchmark = false;

    // Nothing when it is for the system's interfaces to say.
    std::optional<bool> NetworkReachable() const;
};
