#include "platform/assets/services/Preferences.h"
#include "platform/base/Error.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"

namespace Vesk::Benchmarks {
namespace {

// Stores that many keys of 100 bytes each in a store that starts empty, in one frame.
template <int Keys>
void StoreKeys(benchmark::State& state) {
    const std::string value(100, 'v');
    for ([[maybe_unused]] auto round : state) {
        const BenchmarkApp app;
        for (int key = 0; key < Keys; ++key) {
            Preferences::Set(fmt::format("key {}", key), value);
        }
        Preferences::Sync();
        if (Preferences::Get(fmt::format("key {}", Keys - 1)) != value) {
            throw Error("the last key was not stored");
        }
    }
}

// A key costs the same however many the store holds, which would make the ratio 8; each waits for
// the disk, so the clock counts.
VESK_COMPARISON("storing 4,000 preferences, against 500", StoreKeys<4'000>, StoreKeys<500>, 12,
                Timing::Wall);

} // namespace
} // namespace Vesk::Benchmarks
