// vesk_benchmarks [--once] [TEXT]
//
// Prints the table of the comparisons whose names contain TEXT. --once runs each loop a single
// time, to check that it works. A missed bound is marked, but only a failure changes the exit
// status.

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "support/Comparison.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Vesk::Benchmarks {
namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.2;

struct Figure {
    double value = 0;
    std::string text;
};

// Whatever else the machine does only ever adds time, so the fastest repetition is the truest.
class FastestRun : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                throw Error("{}", run.error_message);
            }
            if (run.run_type == Run::RT_Iteration) {
                seconds = std::min(seconds, run.real_accumulated_time / run.iterations);
            }
        }
    }

    double seconds = INFINITY;
};

std::string FormatTime(double seconds) {
    for (const char* unit : {"s", "ms", "us"}) {
        if (seconds >= 1) {
            return fmt::format("{:.1f} {}", seconds, unit);
        }
        seconds *= 1000;
    }
    return fmt::format("{:.1f} ns", seconds);
}

Figure Measure(const Measurement& measurement, bool once) {
    if (const auto* take = std::get_if<std::function<double()>>(&measurement)) {
        const double value = (*take)();
        return {value, fmt::format("{:.4g}", value)};
    }
    benchmark::ClearRegisteredBenchmarks();
    auto* loop = benchmark::RegisterBenchmark("loop", std::get<0>(measurement))->UseRealTime();
    if (once) {
        loop->Iterations(1);
    } else {
        loop->MinTime(kSecondsPerRepetition)->Repetitions(kRepetitions);
    }
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest, "all");
    return {fastest.seconds, FormatTime(fastest.seconds)};
}

template <typename... Cells>
void PrintRow(const Cells&... cells) {
    fmt::print("| {:<64} | {:>10} | {:>10} | {:>7} | {:>6} | {:<6} |\n", cells...);
    std::fflush(stdout);
}

bool Report(const Comparison& comparison, bool once) {
    try {
        const Figure floor = comparison.floor ? Measure(*comparison.floor, once) : Figure{1};
        const Figure figure = Measure(comparison.figure, once);
        const double ratio = figure.value / floor.value;
        const std::string_view verdict = ratio <= comparison.bound ? "met" : "MISSED";
        PrintRow(comparison.name, figure.text, floor.text,
                 comparison.floor ? fmt::format("{:.2f}", ratio) : "", comparison.bound,
                 once ? "ran" : verdict);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    return Log::ProblemCount() == 0;
}

bool ReportInFreshProcess(const Comparison& comparison, bool once) {
    const pid_t child = fork();
    if (child == 0) {
        std::exit(Report(comparison, once) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int PrintTable(std::string_view filter, bool once) {
    PrintRow("work", "figure", "floor", "ratio", "bound", "");
    PrintRow("---", "---:", "---:", "---:", "---:", "---");
    int status = EXIT_SUCCESS;
    for (const Comparison& comparison : Comparison::All()) {
        if (Text::Contains(comparison.name, filter) && !ReportInFreshProcess(comparison, once)) {
            PrintRow(comparison.name, "", "", "", comparison.bound, "FAILED");
            status = EXIT_FAILURE;
        }
    }
    return status;
}

} // namespace
} // namespace Vesk::Benchmarks

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool once = std::erase(arguments, "--once") > 0;
    return Vesk::Benchmarks::PrintTable(arguments.empty() ? "" : arguments.front(), once);
}
