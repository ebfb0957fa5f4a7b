#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Vesk::Benchmarks {

// A Google Benchmark loop, whose figure is the time of one iteration; or a function that takes a
// figure of its own, such as a count. Either throws when its work came out wrong.
using Measurement = std::variant<std::function<void(benchmark::State&)>, std::function<double()>>;

// A row of the table. Each row is measured in a fresh process, the floor first.
struct Comparison {
    std::string name;
    Measurement figure;
    std::optional<Measurement> floor;
    double bound = 0; // of the figure divided by the floor, or of the figure when it has none

    static std::vector<Comparison>& All();
    static bool Add(Comparison comparison);
};

} // namespace Vesk::Benchmarks

// VESK_COMPARISON("a frame hook", FrameHooks, VirtualCalls, 3);
#define VESK_COMPARISON(name, figure, floor, bound)                                                \
    [[maybe_unused]] static const bool BENCHMARK_PRIVATE_NAME(comparison) =                        \
        ::Vesk::Benchmarks::Comparison::Add({name, figure, floor, bound})

// VESK_LIMIT("allocations in a steady frame", CountAllocations, 0);
#define VESK_LIMIT(name, figure, bound) VESK_COMPARISON(name, figure, std::nullopt, bound)
