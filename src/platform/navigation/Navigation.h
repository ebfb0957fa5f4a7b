#pragma once

#include "platform/math/Bounds.h"
#include "platform/navigation/PathRequest.h"

#include <functional>
#include <optional>

namespace Vesk {

class Collider;
class NavMesh;

// One polygon of the navigation mesh, as it was when it was looked up.
struct NavNode {
    // Its middle, on the ground, in thousandths of a unit.
    glm::ivec3 position{0};
    // Nodes share a region when one can walk from either to the other, whatever their tags.
    int region = 0;

    Vector3 WorldPosition() const { return Vector3(position) * 0.001f; }
};

} // namespace Vesk

// The level's navigation mesh and the queue of path requests. Main thread only.
namespace Vesk::Navigation {

using PathCallback = std::function<void(PathRequest&)>;

// Between these, each level is baked as it loads. Stop drops the mesh and the unanswered requests.
void Start();
void Stop();

// Builds the mesh anew from the colliders of the ground and wall layers.
void Bake();

// Keeps a door's collider out of the mesh, whether that is already baked or not.
void LeaveOut(Collider& collider);

// Cuts the box into the mesh and gives the ground inside the tag; the latest box wins. The tiles it
// touches are rebuilt before the next question. An empty box does nothing; a bad tag throws.
void TagBox(const Bounds& box, int tag);

// Queues the request. The callback gets the answer in a later frame, and captures whatever else
// belongs to the request.
void Request(PathRequest request, PathCallback onComplete);

// Answers the requests queued so far, in order. The frame loop calls it first thing.
void Update();

// None without a mesh, or when the point is more than 100 units from it.
std::optional<NavNode> NearestNode(const Vector3& point);

bool AreConnected(const NavNode& first, const NavNode& second);

// The up-to-date mesh, for this folder's own use and for measurements; null when there is none.
NavMesh* CurrentMesh();

// The point moved onto the ground collider just above or below it, if there is one.
Vector3 SnapToGround(const Vector3& point);

} // namespace Vesk::Navigation
