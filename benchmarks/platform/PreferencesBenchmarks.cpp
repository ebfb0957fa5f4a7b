#include "platform/assets/services/Preferences.h"
#include "platform/base/Error.h"
#include "platform/scene/SceneGraph.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "support/FrameCounter.h"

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
        Preferences::SyncAndWait();
        if (Preferences::Get(fmt::format("key {}", Keys - 1)) != value) {
            throw Error("the last key was not stored");
        }
    }
}

// A key costs the same however many the store holds, which would make the ratio 8; each waits for
// the disk, so the clock counts.
VESK_COMPARISON("storing 4,000 preferences, against 500", StoreKeys<4'000>, StoreKeys<500>, 12,
                Timing::Wall);

// Enough objects with a frame hook for a frame of about a millisecond here.
constexpr int kBusyObjects = 100'000;

template <bool Stores>
void BusyFrame(benchmark::State& state) {
    BenchmarkApp app;
    for (int object = 0; object < kBusyObjects; ++object) {
        SceneObject::Create("Busy").Add<FrameCounter>();
    }
    // Both sides open the store before the clock starts, and let go of the one before, which a
    // program does once.
    Preferences::Set("frame", "0");
    int frame = 0;
    for ([[maybe_unused]] auto round : state) {
        if constexpr (Stores) {
            Preferences::Set("frame", std::to_string(++frame));
        }
        app.Step();
    }
    Preferences::SyncAndWait();
}

// The frame's sync is the disk's business, not the frame's: the clock counts it, if it waits.
VESK_COMPARISON("a frame that stores a preference, against one that does not", BusyFrame<true>,
                BusyFrame<false>, 1.1, Timing::Wall);

} // namespace
} // namespace Vesk::Benchmarks
