#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The game's log. Warnings and errors always reach stderr; information only when verbose.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
void SetVerbose(bool verbose);

// The one listener hears every line, verbose or not. Pass nothing to remove it.
using Listener = std::function<void(Level, std::string_view)>;
void SetListener(Listener listener);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log
