/*
 * Measures loading picture bundles and reusing pooled effects. Bundles are built in memory by
 * PictureBundle, and loading one is set against merely listing the same zip's files. The two
 * counts run their work once or more before taking the first reading, so they show what repeated
 * use adds and not what first use sets up.
 */
#include "platform/assets/AssetBundle.h"
#include "platform/assets/files/ZipArchive.h"
#include "platform/assets/services/SystemInfo.h"
#include "platform/render/textures/Image.h"
#include "platform/scene/SceneObject.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"

namespace Vesk::Benchmarks {
namespace {

constexpr int kPictures = 50;
constexpr int kRounds = 1000;

std::string PictureBundle() {
    // Encoded once and stored under fifty names, since only the number and size of the files
    // matter here.
    const std::string picture = Image(256, 256).EncodePng();
    std::map<std::string, std::string> files;
    for (int i = 0; i < kPictures; ++i) {
        files.emplace(fmt::format("Picture{}.png", i), picture);
    }
    return Testing::MakeZip(files);
}

void LoadAndUnload(const std::string& bytes) {
    Require(AssetBundle::FromBytes(bytes, "pictures").get()).Unload(true);
}

void LoadBundle(benchmark::State& state) {
    const std::string bytes = PictureBundle();
    for ([[maybe_unused]] auto round : state) {
        LoadAndUnload(bytes);
    }
}

void ListZipFile(benchmark::State& state) {
    const std::string bytes = PictureBundle();
    for ([[maybe_unused]] auto round : state) {
        benchmark::DoNotOptimize(ZipArchive(bytes, "pictures").FileNames());
    }
}

double BytesLeftByBundles() {
    const std::string bytes = PictureBundle();
    LoadAndUnload(bytes);
    const std::uint64_t before = SystemInfo::AllocatedMemory();
    for (int round = 0; round < kRounds; ++round) {
        LoadAndUnload(bytes);
    }
    // The sizes are unsigned, so if memory fell from 5,000 to 4,000 bytes a plain subtraction
    // would wrap to a huge number; taking the larger one first gives 0.
    return static_cast<double>(std::max(before, SystemInfo::AllocatedMemory()) - before);
}

double AllocationsOfPooledEffects() {
    BenchmarkApp app;
    app.files.Write("BuiltIn/Effects/Spark.json", R"({"components": {"ParticleSystem": {}}})");
    FxEffectPoolMgre& pools = FxEffectPoolMgre::Instance();
    const auto play = [&] {
        for (int round = 0; round < kRounds; ++round) {
            // Each effect goes back before the next is taken, so one object can serve every round.
            pools.RestorFxObject(Require(pools.TakeFxObjec("Effects/Spark")));
            app.Step();
        }
    };
    play();
    const Testing::AllocationCounter allocations;
    play();
    return static_cast<double>(allocations.Count());
}

VESK_COMPARISON("loading a bundle of pictures", LoadBundle, ListZipFile, 2);
// Allows 32 bytes a load over the 1,000 rounds.
VESK_COUNT("bytes left by 1,000 loads of a bundle", BytesLeftByBundles, 32'000);
VESK_COUNT("allocations of 1,000 pooled effects", AllocationsOfPooledEffects, 0);

} // namespace
} // namespace Vesk::Benchmarks
