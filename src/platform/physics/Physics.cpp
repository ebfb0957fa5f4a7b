/*
 * Answers ray and overlap queries and advances the simulation. Each query takes candidates from
 * the shared collider index and, except for CollidersIn, tests their actual shapes. Results are
 * put in an order of their own, since the index promises none.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Clock.h"
#include "platform/physics/colliders/ColliderIndex.h"
#include "platform/physics/simulation/ContactTracker.h"
#include "platform/physics/simulation/Dynamics.h"

namespace Vesk::Physics {

namespace {

// Longer than any line between two points of the world.
constexpr float kLongestRay = 8 * kWorldLimit;

template <typename Take>
void ForEachHit(const Ray& ray, float maxDistance, LayerMask mask, Take take) {
    const bool hasDirection = IsWithinWorld(ray.direction) && ray.direction != Math::kZero;
    // Written so that a distance that is not a number is refused as well. Refused rays simply hit
    // nothing.
    if (!(maxDistance > 0) || !hasDirection || !IsWithinWorld(ray.origin)) {
        return;
    }
    // An unlimited distance is cut to a finite length that still crosses the whole world.
    const float length = std::min(maxDistance, kLongestRay);
    ColliderIndex& index = ColliderIndex::Instance();
    for (Collider* collider : index.Along(ray, length, mask)) {
        if (const auto hit = index.ShapeOf(*collider)->Raycast(ray, length)) {
            take(RayHit{*hit, collider});
        }
    }
}

// Serials give a fixed order, where comparing the pointers would vary from run to run.
bool IsOlder(const Collider* first, const Collider* second) {
    return ColliderIndex::SerialOf(*first) < ColliderIndex::SerialOf(*second);
}

// Ties go by age, so that the answer does not depend on the shape of the index.
bool IsNearer(const RayHit& first, const RayHit& second) {
    if (first.distance != second.distance) {
        return first.distance < second.distance;
    }
    return IsOlder(first.collider.Get(), second.collider.Get());
}

} // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    std::optional<RayHit> nearest;
    ForEachHit(ray, maxDistance, mask, [&](const RayHit& hit) {
        if (!nearest || IsNearer(hit, *nearest)) {
            nearest = hit;
        }
    });
    return nearest;
}

void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, std::vector<RayHit>& hits) {
    // Cleared first, so a refused ray leaves the caller an empty list, not old hits.
    hits.clear();
    ForEachHit(ray, maxDistance, mask, [&](const RayHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, IsNearer);
}

void OverlapSphere(Vector3 center, float radius, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    // A huge radius is cut to the world's limit before the shape is checked; an unsound sphere
    // finds nothing.
    const Shape sphere = Shape::Sphere(center, std::min(radius, kWorldLimit));
    if (!sphere.IsSound()) {
        return;
    }
    ColliderIndex& index = ColliderIndex::Instance();
    for (Collider* collider : index.Around(sphere.WorldBounds(), mask)) {
        if (sphere.Touches(*index.ShapeOf(*collider), 0)) {
            found.push_back(collider);
        }
    }
    std::ranges::sort(found, IsOlder);
}

std::vector<Collider*> CollidersIn(LayerMask mask) {
    // A box around the origin large enough for the whole world, so only the mask selects.
    const auto found = ColliderIndex::Instance().Around({Math::kZero, Vector3(kLongestRay)}, mask);
    std::vector<Collider*> colliders(found.begin(), found.end());
    std::ranges::sort(colliders, IsOlder);
    return colliders;
}

void Step() {
    // The bodies move first, so that the tracker reports on the state after this step.
    Dynamics::Instance().Step(Clock::kPhysicsStep);
    ContactTracker::Instance().Report();
}

} // namespace Vesk::Physics
