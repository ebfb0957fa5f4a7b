#include "platform/assets/services/Preferences.h"
#include "platform/base/Error.h"
#include "platform/scene/SceneGraph.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "support/FrameCounter.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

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
// Of each kind, and before them those that settle the app.
constexpr int kTimedFrames = 1'500;
constexpr int kSettlingFrames = 50;

// In microseconds, of the frames that store a preference and of those that do not.
struct FrameMedians {
    double storing = 0;
    double notStoring = 0;
};

double Median(std::vector<double>& times) {
    const auto middle = times.begin() + std::ssize(times) / 2;
    std::ranges::nth_element(times, middle);
    return *middle;
}

// Frames that store and frames that do not take turns in one app, each timed by the clock, so that
// both meet the same load from the machine's other programs, moment by moment; the medians leave
// out the frames that another program took the processor from. Pairs in turn begin with either
// kind, so that neither always follows the other.
FrameMedians TimeFramesInTurn() {
    BenchmarkApp app;
    for (int object = 0; object < kBusyObjects; ++object) {
        SceneObject::Create("Busy").Add<FrameCounter>();
    }
    // The store is open before any frame is timed, which a program does once.
    Preferences::Set("frame", "0");
    app.Step(kSettlingFrames);
    const int pairs = Comparison::IsTrial() ? 1 : kTimedFrames;
    std::vector<double> storing;
    std::vector<double> notStoring;
    std::string stored;
    storing.reserve(pairs);
    notStoring.reserve(pairs);
    for (int frame = 0; frame < 2 * pairs; ++frame) {
        const bool stores = (frame % 2 == 0) == (frame / 2 % 2 == 0);
        const auto start = std::chrono::steady_clock::now();
        if (stores) {
            stored = std::to_string(frame);
            Preferences::Set("frame", stored);
        }
        app.Step();
        const std::chrono::duration<double, std::micro> time =
            std::chrono::steady_clock::now() - start;
        (stores ? storing : notStoring).push_back(time.count());
    }
    Preferences::SyncAndWait();
    if (Preferences::Get("frame") != stored) {
        throw Error("the store does not hold the last frame's preference");
    }
    return {.storing = Median(storing), .notStoring = Median(notStoring)};
}

// The floor runs first, and times both; the figure takes what it found.
std::optional<FrameMedians> framesInTurn;

double FrameThatDoesNotStore() {
    framesInTurn = TimeFramesInTurn();
    return framesInTurn->notStoring;
}

double FrameThatStores() {
    const FrameMedians medians = framesInTurn ? *framesInTurn : TimeFramesInTurn();
    framesInTurn.reset();
    return medians.storing;
}

// What a frame hands to the store is the memory's change and the write of a line, which a kill
// does not undo; the disk's sync is the business of another thread. The clock counts all of it.
VESK_COMPARISON("a frame that stores a preference, against one that does not", FrameThatStores,
                FrameThatDoesNotStore, 1.1);

} // namespace
} // namespace Vesk::Benchmarks
