/*
 * Turns one collider's shape into world-space triangles, each marked walkable or not, and for a
 * tall upright box also the volume whose inside has to be blocked.
 */
#include "platform/navigation/mesh/NavSource.h"

#include <recastnavigation/Recast.h>

namespace Vesk {

namespace {

constexpr float kUprightCosine = 0.999f;

std::optional<NavSource::Interior> InteriorOf(const Shape& shape) {
    // The absolute value lets a box that stands on its head count as upright.
    const bool isUpright = std::abs((shape.rotation * Vector3(0, 1, 0)).y) > kUprightCosine;
    const Vector3& half = shape.size;
    // In a lower box the headroom under its lid is already too small for the walker.
    if (shape.kind != Shape::Kind::Box || !isUpright || 2 * half.y < Walker::kHeight) {
        return std::nullopt;
    }
    const Vector3 right = shape.rotation * Vector3(half.x, 0, 0);
    const Vector3 forward = shape.rotation * Vector3(0, 0, half.z);
    const Vector3& center = shape.center;
    // The blocked range stops 1 below the lid so that the top stays walkable: a box from 0 to 3
    // blocks floors from 0 to 2.
    return NavSource::Interior{{center - right - forward, center - right + forward,
                                center + right + forward, center + right - forward},
                               center.y - half.y,
                               center.y + half.y - Walker::kHeight / 2};
}

} // namespace

NavSource::NavSource(const Shape& shape, bool isGround)
    : isGround(isGround),
      bounds(shape.WorldBounds()),
      triangles(shape.Triangulate()),
      areas(triangles.indices.size() / 3, RC_NULL_AREA),
      interior(InteriorOf(shape)) {
    // Other sources keep RC_NULL_AREA throughout, so they obstruct but can't be walked on.
    if (isGround && !areas.empty()) {
        rcContext context(false);
        rcMarkWalkableTriangles(&context, Walker::kMaxSlopeDegrees, &triangles.vertices[0].x,
                                static_cast<int>(triangles.vertices.size()),
                                triangles.indices.data(), static_cast<int>(areas.size()),
                                areas.data());
    }
}

} // namespace Vesk
