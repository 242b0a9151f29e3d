#include "engine/base/Callback.h"

#include "engine/base/Log.h"

#include <exception>

void LogCaughtException(std::string_view where)
{
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("{} (in {})", error.what(), where);
    } catch (...) {
        Log::Error("unknown failure (in {})", where);
    }
}
