/*
 * Keeps the level's navigation mesh and answers path requests against it. Bake gathers colliders
 * into a mesh, LeaveOut and TagBox alter it afterwards, and CurrentMesh refreshes it before
 * handing it to a query. Requests wait in a queue until Update answers them and calls back.
 * Everything lives in one file-wide state, which Stop resets.
 */
#include "platform/navigation/Navigation.h"

#include "platform/assets/levels/Levels.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/navigation/mesh/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <deque>

namespace Vesk::Navigation {

namespace {

// Less than a walker's height, so that snapping never finds the floor above.
constexpr float kSnapReach = 1.5f;

struct PendingRequest {
    PathRequest request;
    PathCallback onComplete;
};

struct State {
    // Owns the connection to the level loader.
    std::unique_ptr<Object> listener;
    // Null until a bake finds ground, so users have to test it.
    std::unique_ptr<NavMesh> mesh;
    // The colliders that the mesh was baked from, by source number.
    std::vector<Ref<Collider>> sources;
    // Outlives a bake, so a collider left out once stays out when the mesh is built anew.
    std::vector<Ref<Collider>> leftOut;
    std::deque<PendingRequest> queue;
};

State state;

bool IsLeftOut(Collider& collider) {
    return std::ranges::find(state.leftOut, Ref<Collider>(&collider)) != state.leftOut.end();
}

// Failure is reported in the request's error text, and the callback still runs. Bit 0 of the graph
// mask must be set for a search to happen.
void Answer(PathRequest& request) {
    NavMesh* mesh = CurrentMesh();
    if (!mesh || (request.graphMask & 1) == 0) {
        request.error = "There is no navigation mesh to search";
        return;
    }
    mesh->FindPath(request);
}

} // namespace

void Start() {
    state.listener = std::make_unique<Object>();
    Levels::Loaded().Connect(*state.listener, [](const std::string&) { Bake(); });
}

void Stop() {
    state = {};
}

void Bake() {
    state.mesh.reset();
    state.sources.clear();
    // Drops entries whose collider no longer exists.
    std::erase_if(state.leftOut, [](const Ref<Collider>& collider) { return !collider; });

    std::vector<NavSource> sources;
    for (Collider* collider : Physics::CollidersIn(MaskOf(HLayerMask::Ground, HLayerMask::Wall))) {
        if (!collider->IsTrigger() && !IsLeftOut(*collider)) {
            sources.emplace_back(collider->WorldShape(),
                                 collider->Owner().Layer() == HLayerMask::Ground);
            // Grows in step with the local list, so a collider's position here is its source
            // number in the mesh.
            state.sources.emplace_back(collider);
        }
    }
    // Walls alone give nothing to walk on, so no mesh is made.
    if (std::ranges::any_of(sources, &NavSource::isGround)) {
        state.mesh = std::make_unique<NavMesh>(std::move(sources));
        state.mesh->Refresh();
    }
}

void LeaveOut(Collider& collider) {
    if (IsLeftOut(collider)) {
        return;
    }
    state.leftOut.emplace_back(&collider);
    // The entry stays in state.sources after the removal, as erasing it would shift the numbers of
    // those behind it.
    const auto source = std::ranges::find(state.sources, state.leftOut.back());
    if (state.mesh && source != state.sources.end()) {
        state.mesh->RemoveSource(source - state.sources.begin());
    }
}

void TagBox(const Bounds& box, int tag) {
    // Comes before the test for a mesh, so a bad tag throws even when there is none.
    if (tag < 0 || tag >= kNodeTagCount) {
        throw Error("{} is no node tag: tags run from 0 to {}", tag, kNodeTagCount - 1);
    }
    const bool isEmpty = box.Min() == box.Max();
    if (state.mesh && !isEmpty && IsWithinWorld(box.Min()) && IsWithinWorld(box.Max())) {
        state.mesh->TagBox(box, tag);
    }
}

void Request(PathRequest request, PathCallback onComplete) {
    state.queue.push_back({std::move(request), std::move(onComplete)});
}

void Update() {
    // What the callbacks ask for waits until the next frame.
    for (std::size_t due = state.queue.size(); due > 0; --due) {
        // Taken off the queue before the callback runs, since that may add requests of its own.
        PendingRequest pending = std::move(state.queue.front());
        state.queue.pop_front();
        Answer(pending.request);
        // One failing callback is logged and the remaining requests still get their turn.
        try {
            pending.onComplete(pending.request);
        } catch (const std::exception& error) {
            Log::Error("A path callback failed: {}", error.what());
        }
    }
}

std::optional<NavNode> NearestNode(const Vector3& point) {
    NavMesh* mesh = CurrentMesh();
    const NodeId node = mesh ? mesh->NearestNode(point) : kNoNode;
    if (node == kNoNode) {
        return std::nullopt;
    }
    const Vector3 middle = SnapToGround(mesh->Middle(node));
    // Whole thousandths: a coordinate of 1.2346 is stored as 1235 and reads back as 1.235.
    return NavNode{glm::ivec3(glm::round(middle * 1000.0f)), mesh->RegionOf(node)};
}

bool AreConnected(const NavNode& first, const NavNode& second) {
    return first.region == second.region;
}

NavMesh* CurrentMesh() {
    if (state.mesh) {
        state.mesh->Refresh();
    }
    return state.mesh.get();
}

Vector3 SnapToGround(const Vector3& point) {
    // The ray starts above the point and runs twice the reach, so for a height of 10 it covers
    // 11.5 down to 8.5. Without a hit the point comes back unchanged.
    const Ray ray(point + Vector3(0, kSnapReach, 0), Math::kDown);
    const auto hit = Physics::Raycast(ray, 2 * kSnapReach, MaskOf(HLayerMask::Ground));
    return hit ? hit->point : point;
}

} // namespace Vesk::Navigation
