#pragma once

#include "platform/math/Ray.h"

#include <optional>

namespace Vesk {

// The points p where Dot(normal, p) + distance is 0.
struct Plane {
    Vector3 normal = Math::kUp;
    float distance = 0;

    static Plane FromPoint(Vector3 normal, Vector3 point);
    // Faces the side from which the corners run clockwise.
    static Plane FromTriangle(Vector3 a, Vector3 b, Vector3 c);

    // Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return Math::Dot(normal, point) + distance; }
    // How far along the ray it is met; nothing when parallel or behind.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace Vesk
