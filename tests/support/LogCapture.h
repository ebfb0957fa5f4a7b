#pragma once

#include "platform/base/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vesk::Testing {

// Every test runs with its log captured, and fails on a warning or error that it did not take.

// Takes the oldest captured line of that level that contains the text; false when there is none.
[[nodiscard]] bool TakeLog(Log::Level level, std::string_view text);

[[nodiscard]] inline bool TakeWarning(std::string_view text) {
    return TakeLog(Log::Level::Warning, text);
}

[[nodiscard]] inline bool TakeError(std::string_view text) {
    return TakeLog(Log::Level::Error, text);
}

// Takes every captured warning and error.
std::vector<std::string> TakeProblems();

void BeginLogCapture();

} // namespace Vesk::Testing
