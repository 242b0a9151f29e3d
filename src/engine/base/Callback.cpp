/*
 * Logs the exception being handled, then tells the listeners of the run's one signal.
 */
#include "engine/base/Callback.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

#include <exception>
#include <utility>

namespace {

struct Failures {
    Signal<> caught;
    bool isTelling = false;
};

} // namespace

void LogCaughtException(std::string_view where)
{
    try {
        // Rethrowing reveals the type, so this must be called from within a catch block.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} (in {})", error.what(), where);
    } catch (...) {
        Log::Error("unknown failure (in {})", where);
    }
    Failures& failures = PerRun<Failures>();
    // A failure logged while listeners are being told is not announced again.
    if (!std::exchange(failures.isTelling, true)) {
        failures.caught.Emit();
        failures.isTelling = false;
    }
}

Signal<>& CaughtFailures()
{
    return PerRun<Failures>().caught;
}
