#pragma once

#include "app/Options.h"
#include "engine/Engine.h"

// Feasto on the engine: one run, on whatever device it is given. The boot scene loads in the first frame.
class Game : public Engine {
public:
    Game(Device& device, const Options& options);
};
