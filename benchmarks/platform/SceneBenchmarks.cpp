/*
 * Sets scene costs against a cheaper or smaller version of the same work, so that each bound is a
 * ratio and not a time. Each function builds its own BenchmarkApp first, then its objects, and
 * only the loop over the state is timed. MakeCrowd supplies the components that the frame, hook
 * and destruction measurements share. The registrations at the end pair each figure with its
 * floor.
 */
#include "platform/scene/Declare.h"
#include "platform/scene/SceneGraph.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "support/FrameCounter.h"

namespace Vesk::Benchmarks {
namespace {

constexpr int kCrowd = 10'000;

class Idler : public Component {};

VESK_COMPONENT(Idler, Component);

template <typename T>
std::vector<Component*> MakeCrowd(int count) {
    std::vector<Component*> crowd;
    for (int i = 0; i < count; ++i) {
        crowd.push_back(&SceneObject::Create("One").Add<T>());
    }
    return crowd;
}

template <int Count>
void FrameWithIdlers(benchmark::State& state) {
    BenchmarkApp app;
    MakeCrowd<Idler>(Count);
    for (auto _ : state) {
        app.Step();
    }
}

// Runs the frame phase alone, without the rest of a step. VirtualCalls makes the same 10,000 calls
// directly, so the ratio shows what the dispatch adds.
void FrameHooks(benchmark::State& state) {
    BenchmarkApp app;
    MakeCrowd<FrameCounter>(kCrowd);
    for (auto _ : state) {
        SceneGraph::RunPhase(Hook::Frame);
    }
}

void VirtualCalls(benchmark::State& state) {
    BenchmarkApp app;
    const std::vector<Component*> crowd = MakeCrowd<FrameCounter>(kCrowd);
    for (auto _ : state) {
        for (Component* component : crowd) {
            component->OnFrame();
        }
    }
}

template <int Count>
void CreateAndDestroy(benchmark::State& state) {
    BenchmarkApp app;
    for (auto _ : state) {
        for (Component* component : MakeCrowd<FrameCounter>(Count)) {
            component->Owner().Destroy();
        }
        // The step is timed too, so that work a frame does for destroyed objects counts.
        app.Step();
    }
}

// Each new object hangs under the last one and keeps its world pose, as scripts hang them.
template <int Depth>
void BuildChain(benchmark::State& state) {
    BenchmarkApp app;
    for (auto _ : state) {
        SceneObject& root = SceneObject::Create("Link");
        SceneObject* leaf = &root;
        // Starts at 1 because the root is the first link: a depth of 20,000 makes 19,999 children.
        for (int i = 1; i < Depth; ++i) {
            SceneObject& link = SceneObject::Create("Link");
            link.SetLocalPosition(Math::kUp);
            link.SetParent(leaf);
            leaf = &link;
        }
        benchmark::DoNotOptimize(leaf->Position());
        root.Destroy();
        app.Step();
    }
}

double SteadyFrameAllocations() {
    BenchmarkApp app;
    MakeCrowd<FrameCounter>(kCrowd);
    // Two frames go by uncounted, so that allocations made only at the start stay out of the
    // figure.
    app.Step(2);
    const Testing::AllocationCounter allocations;
    app.Step(100);
    return static_cast<double>(allocations.Count());
}

// Idle objects cost nothing; the bound leaves room for noise only.
VESK_COMPARISON("a frame with 10,000 idle objects, against none", FrameWithIdlers<kCrowd>,
                FrameWithIdlers<0>, 1.1);
VESK_COMPARISON("10,000 frame hooks, against virtual calls", FrameHooks, VirtualCalls, 3);
// Ten times the objects should cost about ten times as much; 15 leaves room for cache effects but
// fails quadratic growth, which would come near 100.
VESK_COMPARISON("creating and destroying 100,000 objects, against 10,000",
                CreateAndDestroy<10 * kCrowd>, CreateAndDestroy<kCrowd>, 15);
VESK_COUNT("allocations in 100 frames of 10,000 hooks", SteadyFrameAllocations, 0);
// Hanging an object under a chain costs the same however long the chain.
VESK_COMPARISON("building and destroying a chain 40,000 deep, against 20,000", BuildChain<40'000>,
                BuildChain<20'000>, 2.5);

} // namespace
} // namespace Vesk::Benchmarks
