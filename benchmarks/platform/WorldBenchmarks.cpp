/*
 * Measures path finding, actors moving over ground, and the building of the navigation mesh. The
 * path and mesh measurements use the village from PlaceVillage, which must stand before
 * Navigation::Bake, since the bake reads what has been placed. PathRequests and BareDetourQueries
 * ask for the same 32 trips per iteration, one through Navigation and the other straight from
 * Detour on the same mesh. WalkingActors is compared with itself at a tenth of the crowd, to show
 * how the cost grows.
 */
#include "platform/base/Error.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/PathSteps.h"
#include "platform/navigation/mesh/NavMesh.h"
#include "platform/physics/Physics.h"
#include "support/BenchmarkApp.h"
#include "support/ColdCache.h"
#include "support/Comparison.h"
#include "support/Hills.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <chrono>

namespace Vesk::Benchmarks {
namespace {

using Testing::OnHills;

constexpr int kLandSide = 120;
constexpr int kTripCount = 32;

// Rolling land with rows of houses.
void PlaceVillage() {
    Testing::PlaceHills(kLandSide);
    // Five by five houses at multiples of 20 from -40 to 40, each turned by the sum of its
    // coordinates in degrees: the one at (20, 40) by 60.
    for (float x = -40; x <= 40; x += 20) {
        for (float z = -40; z <= 40; z += 20) {
            Testing::PlaceBox("House", {x, 0, z}, {7, 14, 6}, HLayerMask::Wall)
                .Owner()
                .SetEuler({0, x + z, 0});
        }
    }
}

// Scattered along the streets between the houses.
Vector3 StreetPoint(int number) {
    // The first coordinate is one of -50, -30, -10, 10, 30 and 50, midway between the rows of
    // houses. Number 1 gives 7 % 6 * 20 - 50 = -30 and 37 - 50 = -13.
    return OnHills(number * 7 % 6 * 20 - 50.0f, number * 37 % 101 - 50.0f);
}

void PathRequests(benchmark::State& state) {
    BenchmarkApp app;
    PlaceVillage();
    Navigation::Bake();
    SnapEndsStep snap;
    FunnelStep funnel;
    int found = 0;
    for (auto _ : state) {
        for (int trip = 0; trip < kTripCount; ++trip) {
            Navigation::Request({StreetPoint(trip), StreetPoint(trip * 3 + 1)},
                                [&](PathRequest& path) {
                                    snap.Apply(path, PathForm::kStrictPoints);
                                    funnel.Apply(path, PathForm::kStrictPoints);
                                    found += !path.HasFailed();
                                });
        }
        // Still inside the timed loop, so that an iteration pays for answering its requests and
        // not just for making them.
        Navigation::Update();
    }
    // Ten iterations must have found 320 paths. A request that failed, or whose callback never
    // ran, leaves the count short.
    if (found != state.iterations() * kTripCount) {
        throw Error("a path was not found");
    }
}

void BareDetourQueries(benchmark::State& state) {
    constexpr int kRoom = 2048;
    BenchmarkApp app;
    PlaceVillage();
    Navigation::Bake();
    // The first question sets the flags that Detour's filter looks at.
    Navigation::NearestNode(Math::kZero);
    // The query keeps a pointer to the baked mesh, so nothing may bake again while it is in use.
    dtNavMeshQuery query;
    query.init(&Navigation::CurrentMesh()->Polygons(), 4 * kRoom);
    const dtQueryFilter filter;
    // Half extents: the search for the nearest polygon reaches one unit each way from the point.
    const Vector3 reach(1);
    std::vector<dtPolyRef> nodes(kRoom);
    std::vector<Vector3> corners(kRoom);
    for (auto _ : state) {
        for (int trip = 0; trip < kTripCount; ++trip) {
            const Vector3 start = StreetPoint(trip);
            const Vector3 end = StreetPoint(trip * 3 + 1);
            dtPolyRef first = 0;
            dtPolyRef last = 0;
            int nodeCount = 0;
            int cornerCount = 0;
            // Detour takes a point as three floats in a row, so the address of x stands for the
            // whole vector.
            query.findNearestPoly(&start.x, &reach.x, &filter, &first, nullptr);
            query.findNearestPoly(&end.x, &reach.x, &filter, &last, nullptr);
            query.findPath(first, last, &start.x, &end.x, &filter, nodes.data(), &nodeCount, kRoom);
            query.findStraightPath(&start.x, &end.x, nodes.data(), nodeCount, &corners[0].x,
                                   nullptr, nullptr, &cornerCount, kRoom);
            // A straight path holds its start and its end, so fewer than two corners means that
            // none was found.
            if (cornerCount < 2) {
                throw Error("a path was not found");
            }
        }
    }
}

// Each actor moves onto the ground. One ray among the actors then has their colliders refitted.
template <int Count>
void WalkingActors(benchmark::State& state) {
    constexpr int kActorsInRow = 40;
    BenchmarkApp app;
    Testing::PlaceHills(kLandSide);
    std::vector<SceneObject*> actors;
    for (int index = 0; index < Count; ++index) {
        // Rows of 40 actors, 2.5 apart. Index 85 is column 5 of row 2, at x = 12.5 - 50 = -37.5
        // and z = 5 - 50 = -45.
        const Vector3 home(index % kActorsInRow * 2.5f - 50, 0, index / kActorsInRow * 2.5f - 50);
        actors.push_back(
            &Testing::PlaceBox("Actor", home, {0.7f, 2, 0.7f}, HLayerMask::Actor).Owner());
    }
    // Every round from main memory, as in the crowds of walking actors.
    ColdCache cache;
    int frame = 0;
    for (auto _ : state) {
        // Sweeping the cache takes time of its own, which must not count as the actors' work.
        state.PauseTiming();
        cache.Evict();
        state.ResumeTiming();
        // Twenty frames forward, then twenty back, so an actor strays at most 2 units from home
        // along each axis however many iterations run.
        const float stride = frame++ / 20 % 2 == 0 ? 0.1f : -0.1f;
        for (SceneObject* actor : actors) {
            // Starts far above the land and looks for ground only, so that neither the actor
            // itself nor its neighbours can stop the ray.
            const Vector3 from = actor->Position() + Vector3(stride, 3000, stride);
            const auto ground =
                Physics::Raycast({from, Math::kDown}, 9999, MaskOf(HLayerMask::Ground));
            actor->SetPosition(ground.value().point);
        }
        // Timed with the moves, so that the refit it brings about is part of the figure.
        benchmark::DoNotOptimize(
            Physics::Raycast({{0, 9, 0}, Math::kDown}, 20, MaskOf(HLayerMask::Actor)));
    }
}

double MillisecondsToBake() {
    BenchmarkApp app;
    PlaceVillage();
    // The clock starts after the app and the village are made, so only the bake is measured.
    const auto start = std::chrono::steady_clock::now();
    Navigation::Bake();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double TilesRebuiltForADoor() {
    BenchmarkApp app;
    PlaceVillage();
    Navigation::Bake();
    // Read after the bake, so the difference holds just the tiles that tagging the box built
    // again.
    const std::size_t before = Navigation::CurrentMesh()->TilesBuilt();
    Navigation::TagBox(Bounds::FromSize(OnHills(10, 10), {5, 3, 1}), 2);
    return static_cast<double>(Navigation::CurrentMesh()->TilesBuilt() - before);
}

VESK_COMPARISON("path requests / bare Detour queries", PathRequests, BareDetourQueries, 3);
// Ten times the actors should take about ten times as long; 12 allows a fifth more.
VESK_COMPARISON("1,000 / 100 actors on the ground", WalkingActors<1000>, WalkingActors<100>, 12);
VESK_LIMIT("milliseconds to bake 120 by 120 units", MillisecondsToBake, 250);
VESK_COUNT("tiles of 900 rebuilt for a door", TilesRebuiltForADoor, 9);

} // namespace
} // namespace Vesk::Benchmarks
