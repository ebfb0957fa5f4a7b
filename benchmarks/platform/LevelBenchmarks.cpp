#include "platform/assets/levels/Levels.h"
#include "platform/base/DataNode.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"

#include <simdjson.h>

#include <filesystem>

namespace Vesk::Benchmarks {
namespace {

constexpr int kSmallLevel = 24'000;

std::string LevelOfNamedObjects(int count) {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        text += fmt::format(R"({}{{"name": "Object {}"}})", i == 0 ? "" : ",\n", i);
    }
    return text + "]}";
}

// One object that carries them all, without sizes, so that each box looks for a mesh to fit.
std::string LevelOfOneObjectWithColliders(int count) {
    std::string colliders;
    for (int i = 0; i < count; ++i) {
        colliders += i == 0 ? "{}" : ", {}";
    }
    return fmt::format(
        R"({{"objects": [{{"name": "Fence", "components": {{"BoxCollider": [{}]}}}}]}})",
        colliders);
}

// Each round replaces the last round's level with a new copy.
template <std::string (*Level)(int count), int Count>
void LoadLevel(benchmark::State& state) {
    BenchmarkApp app;
    app.files.Write("Levels/Crowd.json", Level(Count));
    for ([[maybe_unused]] auto round : state) {
        Levels::LoadNow("Crowd");
        app.Step();
    }
}

std::filesystem::path LargestExampleLevel() {
    std::filesystem::path largest;
    std::uintmax_t size = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(VESK_EXAMPLE_APP) / "Levels")) {
        if (entry.file_size() > size) {
            size = entry.file_size();
            largest = entry.path();
        }
    }
    return largest;
}

void ParseLargestExampleLevel(benchmark::State& state) {
    const std::filesystem::path file = LargestExampleLevel();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(DataNode::Parse(Files::Read(file), file.string()));
    }
}

// The same bytes read and parsed by a parser built for speed, which keeps its buffers from one
// round to the next as it is meant to be used.
void ParseLargestExampleLevelQuickly(benchmark::State& state) {
    const std::filesystem::path file = LargestExampleLevel();
    simdjson::dom::parser parser;
    for ([[maybe_unused]] auto round : state) {
        const simdjson::padded_string text(Files::Read(file));
        simdjson::dom::element root;
        if (parser.parse(text).get(root) != simdjson::SUCCESS) {
            throw Error("{} is not plain JSON", file.string());
        }
        benchmark::DoNotOptimize(root);
    }
}

// Loading grows with the objects alone; the bound leaves room for the cache.
VESK_COMPARISON("loading a level of 240,000 objects, against 24,000",
                LoadLevel<LevelOfNamedObjects, 10 * kSmallLevel>,
                LoadLevel<LevelOfNamedObjects, kSmallLevel>, 11);
// Components of one kind on one object cost no more each than on many.
VESK_COMPARISON("a level of one object with 40,000 colliders, against 5,000",
                LoadLevel<LevelOfOneObjectWithColliders, 40'000>,
                LoadLevel<LevelOfOneObjectWithColliders, 5'000>, 10);
// Measured at 10.8 to 11.7 on a level of 3 KB, most of it in the lexer of the library that keeps
// each value's place; the rest is room for noise.
VESK_COMPARISON("parsing the example's largest level, against simdjson", ParseLargestExampleLevel,
                ParseLargestExampleLevelQuickly, 15);

} // namespace
} // namespace Vesk::Benchmarks
