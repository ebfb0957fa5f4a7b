/*
 * Passes each message to the sink if one is set, otherwise to stdout or stderr, and counts those
 * that are not Info. Format makes the text and hands it to Write, which holds one lock while it
 * counts and delivers.
 */
#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <new>

namespace Vesk::Log {
namespace {

struct Output {
    // Recursive, because a sink that logs comes back into Write on the same thread and would
    // deadlock on a plain mutex.
    std::recursive_mutex mutex;
    Sink sink;
};

std::atomic<int> problemCount;

// Never destroyed: other statics may log while the process exits.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

// Lines are written without allocating, so that the last ones before memory runs out get through.
// A short one goes out in one piece.
constexpr std::size_t kLineBuffer = 1024;

void Print(std::FILE* stream, std::string_view prefix, std::string_view text) {
    std::array<char, kLineBuffer> line;
    // Strictly less leaves room for the newline: 1023 characters with it fill the 1024 exactly.
    if (prefix.size() + text.size() < line.size()) {
        char* end = std::copy(prefix.begin(), prefix.end(), line.data());
        end = std::copy(text.begin(), text.end(), end);
        *end++ = '\n';
        std::fwrite(line.data(), 1, end - line.data(), stream);
    } else {
        std::fwrite(prefix.data(), 1, prefix.size(), stream);
        std::fwrite(text.data(), 1, text.size(), stream);
        std::fputc('\n', stream);
    }
    std::fflush(stream);
}

} // namespace

void Write(Level level, std::string_view text) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    if (level != Level::Info) {
        ++problemCount;
    }
    if (output.sink) {
        output.sink(level, text);
    } else if (level == Level::Info) {
        Print(stdout, "", text);
    } else {
        Print(stderr, level == Level::Warning ? "warning: " : "error: ", text);
    }
}

void Format(Level level, fmt::string_view format, fmt::format_args args) {
    try {
        Write(level, fmt::vformat(format, args));
    } catch (const std::bad_alloc&) {
        // No memory for the whole string, so the message is formatted on the stack and cut after
        // 1024 characters.
        std::array<char, kLineBuffer> line;
        const auto cut = fmt::vformat_to_n(line.data(), line.size(), format, args);
        Write(level, std::string_view(line.data(), cut.out));
    }
}

Sink Redirect(Sink sink) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // The old sink goes back to the caller, who can restore it later; an empty one brings back the
    // standard streams.
    return std::exchange(output.sink, std::move(sink));
}

int ProblemCount() {
    return problemCount;
}

} // namespace Vesk::Log
