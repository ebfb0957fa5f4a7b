// vesk_benchmarks [--once] [TEXT]
//
// Prints the table of the comparisons whose names contain TEXT. --once runs each loop a single
// time, to check that it works, and holds only the counts to their bounds. The exit status is a
// failure when a row failed or missed its bound, or when no row's name contains TEXT.

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "support/Comparison.h"

#include <algorithm>
#include <ranges>

#include <sys/wait.h>
#include <unistd.h>

namespace Vesk::Benchmarks {
namespace {

constexpr std::string_view kUsage =
    "usage: vesk_benchmarks [--once] [TEXT]\n"
    "  TEXT    only the rows whose names contain it\n"
    "  --once  runs each loop once, and holds only the counts to their bounds\n";
constexpr int kWrongUsage = 2;
constexpr int kRounds = 5;
// How a row's process ends.
constexpr int kMissed = 2;
constexpr double kSecondsPerRound = 0.1;

struct Figure {
    double value = INFINITY;
    std::string text;
};

class TimeOfIteration : public benchmark::BenchmarkReporter {
public:
    explicit TimeOfIteration(Timing timing) : _timing(timing) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                throw Error("{}", run.error_message);
            }
            if (run.run_type == Run::RT_Iteration) {
                const double total =
                    _timing == Timing::Wall ? run.real_accumulated_time : run.cpu_accumulated_time;
                seconds = total / run.iterations;
            }
        }
    }

    double seconds = 0;

private:
    Timing _timing;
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

Figure Measure(const Measurement& measurement, Timing timing) {
    if (const auto* take = std::get_if<std::function<double()>>(&measurement)) {
        const double value = (*take)();
        return {value, fmt::format("{:.4g}", value)};
    }
    benchmark::ClearRegisteredBenchmarks();
    auto* loop = benchmark::RegisterBenchmark("loop", std::get<0>(measurement))->UseRealTime();
    if (Comparison::IsTrial()) {
        loop->Iterations(1);
    } else {
        loop->MinTime(kSecondsPerRound);
    }
    TimeOfIteration reporter(timing);
    benchmark::RunSpecifiedBenchmarks(&reporter, "all");
    return {reporter.seconds, FormatTime(reporter.seconds)};
}

template <typename... Cells>
void PrintRow(const Cells&... cells) {
    fmt::print("| {:<68} | {:>10} | {:>10} | {:>7} | {:>6} | {:<6} |\n", cells...);
    std::fflush(stdout);
}

// Floor and figure take turns, so that both meet the same conditions. Whatever else the machine
// does only ever adds time, so the fastest round of each is the truest.
std::pair<Figure, Figure> MeasureFloorAndFigure(const Comparison& comparison) {
    const bool isLoop = !std::holds_alternative<std::function<double()>>(comparison.figure);
    const int rounds = isLoop && !Comparison::IsTrial() ? kRounds : 1;
    const auto keepLeast = [&](Figure& least, const Measurement& measurement) {
        least =
            std::ranges::min(least, Measure(measurement, comparison.timing), {}, &Figure::value);
    };
    Figure floor;
    Figure figure;
    for (int round = 0; round < rounds; ++round) {
        if (comparison.floor) {
            keepLeast(floor, *comparison.floor);
        }
        keepLeast(figure, comparison.figure);
    }
    return {floor, figure};
}

std::string FormatBound(const Comparison& comparison) {
    return comparison.bound ? fmt::format("{}", *comparison.bound) : "";
}

// A time taken once says little, but a count says as much once as five times.
bool IsJudged(const Comparison& comparison) {
    return comparison.bound && (!Comparison::IsTrial() || comparison.isCount);
}

bool Meets(const Comparison& comparison, double value) {
    return !IsJudged(comparison) || value <= *comparison.bound;
}

std::string_view Verdict(const Comparison& comparison, double value) {
    if (!IsJudged(comparison)) {
        return Comparison::IsTrial() ? "ran" : "";
    }
    return Meets(comparison, value) ? "met" : "MISSED";
}

// Keeps information out of the table, and counts everything else.
void PassOnProblems(int& count) {
    Log::Redirect([&count](Log::Level level, std::string_view text) {
        if (level != Log::Level::Info) {
            ++count;
            fmt::print(stderr, "{}\n", text);
        }
    });
}

// The row's exit status.
int Report(const Comparison& comparison) {
    static int problems = 0;
    PassOnProblems(problems);
    bool met = true;
    try {
        const auto [floor, figure] = MeasureFloorAndFigure(comparison);
        const double value = comparison.floor ? figure.value / floor.value : figure.value;
        PrintRow(comparison.name, figure.text, floor.text,
                 comparison.floor ? fmt::format("{:.2f}", value) : "", FormatBound(comparison),
                 Verdict(comparison, value));
        met = Meets(comparison, value);
    } catch (const Skipped& reason) {
        PrintRow(comparison.name, reason.what(), "", "", FormatBound(comparison), "skipped");
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
    if (problems > 0) {
        return EXIT_FAILURE;
    }
    return met ? EXIT_SUCCESS : kMissed;
}

int ReportInFreshProcess(const Comparison& comparison) {
    const pid_t child = fork();
    if (child == 0) {
        std::exit(Report(comparison));
    }
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return EXIT_FAILURE;
    }
    return WEXITSTATUS(status);
}

int PrintTable(std::string_view filter) {
    const auto matches = [&](const Comparison& comparison) {
        return Text::Contains(comparison.name, filter);
    };
    if (std::ranges::none_of(Comparison::All(), matches)) {
        fmt::print(stderr, "no row's name holds \"{}\"\n", filter);
        return EXIT_FAILURE;
    }
    PrintRow("work", "figure", "floor", "ratio", "bound", "");
    PrintRow("---", "---:", "---:", "---:", "---:", "---");
    int missed = 0;
    int failed = 0;
    for (const Comparison& comparison : Comparison::All() | std::views::filter(matches)) {
        const int status = ReportInFreshProcess(comparison);
        missed += status == kMissed;
        if (status != EXIT_SUCCESS && status != kMissed) {
            PrintRow(comparison.name, "", "", "", FormatBound(comparison), "FAILED");
            ++failed;
        }
    }
    if (missed + failed > 0) {
        fmt::print(stderr, "missed: {}, failed: {}\n", missed, failed);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace Vesk::Benchmarks

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const bool once = std::erase(arguments, "--once") > 0;
    if (std::erase(arguments, "--help") > 0) {
        fmt::print("{}", Vesk::Benchmarks::kUsage);
        return EXIT_SUCCESS;
    }
    // No row's name begins with a dash, so such a text is an option misspelt.
    const bool option = !arguments.empty() && arguments.front().starts_with('-');
    if (arguments.size() > 1 || option) {
        fmt::print(stderr, "{}", Vesk::Benchmarks::kUsage);
        return Vesk::Benchmarks::kWrongUsage;
    }
    if (once) {
        Vesk::Benchmarks::Comparison::BeginTrial();
    }
    return Vesk::Benchmarks::PrintTable(arguments.empty() ? "" : arguments.front());
}
