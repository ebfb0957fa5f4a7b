#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Vesk::Benchmarks {

// A Google Benchmark loop, whose figure is the time of one iteration; or a function that takes a
// figure of its own, such as a count. Either throws when its work came out wrong.
using Measurement = std::variant<std::function<void(benchmark::State&)>, std::function<double()>>;

// Thrown by a measurement that cannot be taken on this machine, such as one that needs a program
// that is not installed. Its row says so, and counts as no failure.
struct Skipped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A loop is timed by its own thread's processor time, which other programs do not add to, unless it
// waits for the device or for another process.
enum class Timing { Thread, Wall };

// A row of the table. Each row is measured in a fresh process, the floor first.
struct Comparison {
    std::string name;
    Measurement figure;
    std::optional<Measurement> floor;
    // Of the figure divided by the floor, or of the figure when it has none.
    std::optional<double> bound;
    Timing timing = Timing::Thread;
    // A count of work done, such as allocations or draw calls, which the machine's load does not
    // change, so that even a trial holds it to its bound.
    bool isCount = false;

    static std::vector<Comparison>& All();
    static bool Add(Comparison comparison);

    // A trial only checks that the rows work, so a long measurement should cut itself short.
    static bool IsTrial();
    static void BeginTrial();
};

} // namespace Vesk::Benchmarks

// VESK_COMPARISON("a frame hook", FrameHooks, VirtualCalls, 3);
#define VESK_COMPARISON(name, figure, floor, ...)                                                  \
    [[maybe_unused]] static const bool BENCHMARK_PRIVATE_NAME(comparison) =                        \
        ::Vesk::Benchmarks::Comparison::Add({name, figure, floor, __VA_ARGS__})

// VESK_LIMIT("allocations in a steady frame", CountAllocations, 0);
#define VESK_LIMIT(name, figure, bound) VESK_COMPARISON(name, figure, std::nullopt, bound)

// VESK_COUNT("allocations in a steady frame", CountAllocations, 0);
#define VESK_COUNT(name, figure, bound)                                                            \
    [[maybe_unused]] static const bool BENCHMARK_PRIVATE_NAME(comparison) =                        \
        ::Vesk::Benchmarks::Comparison::Add(                                                       \
            {name, figure, std::nullopt, bound, ::Vesk::Benchmarks::Timing::Thread, true})

// A figure that is worth knowing but has no bound.
#define VESK_FIGURE(name, figure) VESK_COMPARISON(name, figure, std::nullopt, std::nullopt)
