#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace Vesk::Log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

std::atomic<int> problemCount;

// Never destroyed: other statics may log while the process exits.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

void Print(std::FILE* stream, std::string_view prefix, std::string_view text) {
    const std::string line = fmt::format("{}{}\n", prefix, text);
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fflush(stream);
}

} // namespace

void Write(Level level, std::string_view text) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (output.sink) {
        output.sink(level, text);
    } else if (level == Level::Info) {
        Print(stdout, "", text);
    } else {
        ++problemCount;
        Print(stderr, level == Level::Warning ? "warning: " : "error: ", text);
    }
}

Sink Redirect(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    return std::exchange(output.sink, std::move(sink));
}

int ProblemCount() {
    return problemCount;
}

} // namespace Vesk::Log
