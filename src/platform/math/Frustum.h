#pragma once

#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"

#include <array>

namespace Vesk {

// What a camera sees.
struct Frustum {
    // Left, right, bottom, top, near and far, all facing inwards.
    std::array<Plane, 6> planes;

    static Frustum FromMatrix(const Matrix4& viewProjection);

    bool Contains(Vector3 point) const;
    // May also hold for a box just outside a corner.
    bool Intersects(const Bounds& bounds) const;
};

} // namespace Vesk
