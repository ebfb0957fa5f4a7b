/*
 * Lets tests compare vectors by distance, with the tolerance itself still accepted, and prints
 * them readably on failure. PrintTo stands in glm because GoogleTest finds it through the
 * argument's namespace.
 */
#pragma once

#include "platform/math/Vector.h"

#include <gmock/gmock.h>

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

} // namespace glm

namespace Vesk::Testing {

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return Math::Distance(arg, expected) <= tolerance;
}

// EXPECT_THAT(object.Position(), Near({1, 2, 3}));
inline auto Near(Vector3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

} // namespace Vesk::Testing
