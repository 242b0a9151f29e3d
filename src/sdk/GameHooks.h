#pragma once

#include "engine/base/Callback.h"
#include "engine/base/PerRun.h"

#include <string>

namespace KestovaSDK {

// What the services ask of the interface above them, which connects to these.
// Reach it through `Hooks()`.
struct GameHooks {
    // A toast, and for how many seconds.
    Signal<const std::string&, float> showNotification;
    // Whether the loading overlay should still see out its least time on screen.
    Signal<bool> hideLoading;
};

inline GameHooks& Hooks()
{
    return PerRun<GameHooks>();
}

} // namespace KestovaSDK
