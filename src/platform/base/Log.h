#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

// Information goes to standard output, the rest to standard error. Safe on any thread.
namespace Vesk::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

// Sends lines to the sink instead of the console, and returns the one it replaces.
Sink Redirect(Sink sink);

// How many warnings and errors have reached the console.
int ProblemCount();

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Vesk::Log
