/*
 * A start point and a direction, made unit length by the constructor so that PointAt measures real
 * distance; a direction assigned to the field later keeps its own length.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

struct Ray {
    Ray() = default;
    // Normalises the direction.
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(Math::Normalized(towards)) {}

    Vector3 PointAt(float distance) const { return origin + direction * distance; }

    Vector3 origin{};
    Vector3 direction = Math::kForward;
};

} // namespace Vesk
