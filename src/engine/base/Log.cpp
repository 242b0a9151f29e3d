/*
 * Sends a line to stderr when its level or the verbose flag allows it, then hands it to the
 * listener in either case.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace {

// These outlive a run on purpose: teardown logs too.
bool isVerbose = false;
Log::Listener currentListener;

} // namespace

void Log::Write(Level level, std::string_view message)
{
    if (level != Level::Info || isVerbose) {
        // Indexed by the level's value, so the order must follow the enum's.
        constexpr const char* LABELS[] = {"info", "warning", "error"};
        std::fputs(fmt::format("{}: {}\n", LABELS[static_cast<int>(level)], message).c_str(), stderr);
    }
    if (currentListener)
        currentListener(level, message);
}

void Log::SetVerbose(bool verbose)
{
    isVerbose = verbose;
}

void Log::SetListener(Listener listener)
{
    currentListener = std::move(listener);
}
