#include "engine/base/PerRun.h"

#include <vector>

namespace {

std::vector<void (*)()> releases;

} // namespace

void detail::AtEndOfRun(void (*release)())
{
    releases.push_back(release);
}

void ReleasePerRunState()
{
    // A destructor may bring an older state back to life, so the list can grow while it empties.
    while (!releases.empty()) {
        const auto release = releases.back();
        releases.pop_back();
        release();
    }
}
