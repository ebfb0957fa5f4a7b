#pragma once

#include "platform/math/Bounds.h"
#include "platform/physics/shapes/Shape.h"

#include <array>
#include <optional>
#include <vector>

namespace Vesk {

// The body that the mesh is baked for.
namespace Walker {
constexpr float kHeight = 2.0f;
constexpr float kRadius = 0.5f;
constexpr float kStep = 0.5f;
constexpr float kMaxSlopeDegrees = 45.0f;
} // namespace Walker

// What one collider gives to the bake, in world space.
struct NavSource {
    // Triangles describe only a skin, so the ground inside a box has to be blocked separately.
    struct Interior {
        std::array<Vector3, 4> outline;
        float bottom;
        float top;
    };

    NavSource(const Shape& shape, bool isGround);

    bool isGround;
    bool isRemoved = false;
    Bounds bounds;
    Triangles triangles;
    // Recast's area of each triangle: walkable or not.
    std::vector<unsigned char> areas;
    std::optional<Interior> interior;
};

} // namespace Vesk
