/*
 * Collects log lines in one shared list, from which tests take those they expect. The mutex guards
 * the list because lines may come from other threads than the test's.
 */
#include "support/LogCapture.h"

#include <algorithm>
#include <mutex>

namespace Vesk::Testing {
namespace {

struct Line {
    Log::Level level;
    std::string text;
};

std::mutex mutex;
std::vector<Line> lines;

} // namespace

bool TakeLog(Log::Level level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find_if(lines, [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
    if (found == lines.end()) {
        return false;
    }
    // Only one line goes, so a warning logged twice must be taken twice.
    lines.erase(found);
    return true;
}

std::vector<std::string> TakeProblems() {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> problems;
    // The exchange empties the whole list, so Info lines are dropped here too.
    for (const Line& line : std::exchange(lines, {})) {
        if (line.level != Log::Level::Info) {
            problems.push_back(line.text);
        }
    }
    return problems;
}

void BeginLogCapture() {
    Log::Redirect([](Log::Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.push_back({level, std::string(text)});
    });
}

} // namespace Vesk::Testing
