/*
 * Builds planes from a normal or a triangle and intersects them with rays.
 */
#include "platform/math/Plane.h"

namespace Vesk {

Plane Plane::FromPoint(Vector3 normal, Vector3 point) {
    normal = Math::Normalized(normal);
    return {normal, -Math::Dot(normal, point)};
}

Plane Plane::FromTriangle(Vector3 a, Vector3 b, Vector3 c) {
    // Unit edges keep the triangle's size out of the cross product.
    return FromPoint(Math::Cross(Math::Normalized(b - a), Math::Normalized(c - a)), a);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    const float approach = -Math::Dot(normal, ray.direction);
    if (std::abs(approach) < Math::kEpsilon) {
        return std::nullopt;
    }
    // Both signs flip for a ray from behind, so either face can be hit.
    const float along = SignedDistance(ray.origin) / approach;
    return along >= 0 ? std::optional(along) : std::nullopt;
}

} // namespace Vesk
