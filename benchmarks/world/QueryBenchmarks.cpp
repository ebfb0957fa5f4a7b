/*
 * Compares the scene's shape queries with a plain loop over as many objects, and counts what the
 * queries allocate. CrowdedScene scatters its objects over a square around the origin, where the
 * queries and the plain loop are both centred. One floor serves all three shapes: it tests only
 * the distance, then sorts what it found.
 */
#include "platform/base/Error.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "world/entities/Entity.h"
#include "world/scene/Scene.h"

namespace Vesk::Benchmarks {
namespace {

constexpr int kCrowd = 1000;
constexpr float kSpread = 30;
constexpr float kRadius = 15;
constexpr EntityTypeMask kAnyType = ~0u;

struct CrowdedScene {
    CrowdedScene() {
        for (int id = 1; id <= kCrowd; ++id) {
            SceneObject& object = scene.CreateEmptyObject(id).Owner();
            object.SetPosition(
                {Random::Range(-kSpread, kSpread), 0, Random::Range(-kSpread, kSpread)});
            objects.push_back(&object);
        }
    }

    Scene::Neighbours Query(ShapeType shape) {
        const auto found = scene.QueryEntity(0, kAnyType, shape, Math::kZero, kRadius, 90, 0);
        // A query that finds nothing would look fast for doing no work.
        if (found.empty()) {
            throw Error("the query found nothing");
        }
        return found;
    }

    // Declared before the scene, so that the app exists when the scene is built and outlives it.
    BenchmarkApp app;
    Scene scene;
    std::vector<SceneObject*> objects;
};

template <ShapeType Shape>
void Queries(benchmark::State& state) {
    CrowdedScene crowd;
    for (auto _ : state) {
        benchmark::DoNotOptimize(crowd.Query(Shape));
    }
}

void PlainLoopAndSort(benchmark::State& state) {
    CrowdedScene crowd;
    // Kept outside the loop, so that clear() leaves the capacity for later rounds.
    std::vector<std::pair<float, SceneObject*>> found;
    for (auto _ : state) {
        found.clear();
        for (SceneObject* object : crowd.objects) {
            const float squaredDistance = Math::SquaredLength(object->Position());
            // Comparing squares spares a square root. The limit is 15 * 15 = 225, so an object at
            // (9, 0, 12) lies on the edge and is left out.
            if (squaredDistance < kRadius * kRadius) {
                found.emplace_back(squaredDistance, object);
            }
        }
        std::ranges::sort(found);
        benchmark::DoNotOptimize(found.data());
    }
}

double AllocationsOfLaterQueries() {
    CrowdedScene crowd;
    // The first query may grow buffers, so it runs before the counter exists.
    crowd.Query(ShapeType::Circle);
    const Testing::AllocationCounter allocations;
    for (const ShapeType shape : {ShapeType::Circle, ShapeType::Fan, ShapeType::Rect}) {
        crowd.Query(shape);
    }
    return static_cast<double>(allocations.Count());
}

VESK_COMPARISON("a circle query over 1,000 entities", Queries<ShapeType::Circle>, PlainLoopAndSort,
                2);
VESK_COMPARISON("a fan query over 1,000 entities", Queries<ShapeType::Fan>, PlainLoopAndSort, 2);
VESK_COMPARISON("a rectangle query over 1,000 entities", Queries<ShapeType::Rect>, PlainLoopAndSort,
                2);
VESK_COUNT("allocations of a shape query", AllocationsOfLaterQueries, 0);

} // namespace
} // namespace Vesk::Benchmarks
