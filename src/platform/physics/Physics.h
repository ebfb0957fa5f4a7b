#pragma once

#include "platform/math/Ray.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/scene/Layers.h"

#include <limits>
#include <optional>
#include <vector>

namespace Vesk {

struct RayHit : SurfaceHit {
    Ref<Collider> collider;
};

} // namespace Vesk

// Questions about the running colliders. They meet triggers too and see this frame's moves. Lists
// are the caller's: they are emptied first, and one that is kept allocates nothing.
namespace Vesk::Physics {

constexpr LayerMask kDefaultMask = ~MaskOf(HLayerMask::IgnoreRaycast);
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// The nearest hit. A ray of no length misses, and so does one that starts inside the collider.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = kUnlimited,
                              LayerMask mask = kDefaultMask);

// One hit for each collider, nearest first.
void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, std::vector<RayHit>& hits);

void OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& found);

// In the order in which they were enabled.
std::vector<Collider*> CollidersIn(LayerMask mask);

// Moves the bodies by one fixed step and reports contacts. The frame loop calls it.
void Step();

} // namespace Vesk::Physics
