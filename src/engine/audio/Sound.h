#pragma once

#include "engine/content/Content.h"

// A baked sound or tune, such as "Sounds/UI".
// It is cheap to load at every use: its samples are read only when a device really plays it.
struct Sound {
    static bool Exists(const std::string& path);
    static Asset<Sound> Read(const std::string& path);

    std::string path;
    std::string file;
    float seconds = 0;
};
