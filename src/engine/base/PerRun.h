#pragma once

#include <memory>

namespace detail {
void AtEndOfRun(void (*release)());
}

// The one T of the running game: made on first use, destroyed when the engine is torn down (newest first).
// Whatever would be a static lives here, so that the next game in the same process starts clean.
template <typename T>
T& PerRun()
{
    static std::unique_ptr<T> instance;
    if (!instance) {
        instance = std::make_unique<T>();
        detail::AtEndOfRun([] { instance.reset(); });
    }
    return *instance;
}

void ReleasePerRunState();
