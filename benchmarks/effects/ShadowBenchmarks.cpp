/*
 * Sets the time of a thousand blob shadows against as many raycasts, and counts the draw calls of
 * a frame that shows them. Blobs and DrawCalls share MakeCrowd, while Rays casts at the same floor
 * from above the same places.
 */
#include "effects/shadows/FS_ShadowSimple.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/materials/Material.h"
#include "platform/scene/SceneGraph.h"
#include "support/BenchmarkApp.h"
#include "support/Colliders.h"
#include "support/Comparison.h"

namespace Vesk::Benchmarks {
namespace {

constexpr int kCrowd = 1000;

// Rows of 40 by integer division: index 41 gives (1, 0, 1), and index 999 gives (39, 0, 24).
Vector3 PlaceOf(int index) {
    constexpr int kRow = 40;
    return {index % kRow, 0, index / kRow};
}

void MakeCrowd() {
    const auto material = Material::Create("Unlit/Decal");
    Testing::PlaceFloor(Math::kZero, 100);
    for (int i = 0; i < kCrowd; ++i) {
        SceneObject& object = Testing::PlaceObject("One", PlaceOf(i));
        // Inactive while the component is added, so that it has its material by the time the
        // object becomes active.
        object.SetActive(false);
        object.Add<FS_ShadowSimple>().shadowMaterial = material;
        object.SetActive(true);
    }
}

void Blobs(benchmark::State& state) {
    BenchmarkApp app;
    MakeCrowd();
    app.Step(3);
    for (auto _ : state) {
        // Runs this one phase alone, without the rest of a frame.
        SceneGraph::RunPhase(Hook::AfterFrame);
    }
}

void Rays(benchmark::State& state) {
    BenchmarkApp app;
    Testing::PlaceFloor(Math::kZero, 100);
    for (auto _ : state) {
        for (int i = 0; i < kCrowd; ++i) {
            benchmark::DoNotOptimize(Physics::Raycast({PlaceOf(i) + Math::kUp, Math::kDown}));
        }
    }
}

double DrawCalls() {
    BenchmarkApp app(true);
    MakeCrowd();
    Testing::PlaceObject("Camera", {20, 5, -40}).Add<Camera>().SetClearFlags(ClearFlags::Color);
    app.Step(3);
    return Graphics::Statistics().drawCalls;
}

// Beside its ray, a shadow turns its caster and projects four corners.
VESK_COMPARISON("1,000 blob shadows, against 1,000 rays", Blobs, Rays, 10);
VESK_COUNT("draw calls for 1,000 blob shadows", DrawCalls, 1);

} // namespace
} // namespace Vesk::Benchmarks
