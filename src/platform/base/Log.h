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

// How many warnings and errors have been written, to the console or to a sink.
int ProblemCount();

// Formats the line and writes it; without the memory for all of it, as much as fits a fixed buffer.
void Format(Level level, fmt::string_view format, fmt::format_args args);

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Info, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Warning, format, fmt::make_format_args(args...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Format(Level::Error, format, fmt::make_format_args(args...));
}

} // namespace Vesk::Log
