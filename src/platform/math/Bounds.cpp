/*
 * Keeps each box as a centre plus half sizes, so overlap tests reduce to comparing centre
 * distances with summed extents. The min/max and point factories end in FromSize, which does the
 * halving, and growing a box goes through its corners and back. A point is handled as a box with
 * zero extents. A default box is the origin itself, so growing one keeps the origin inside.
 */
#include "platform/math/Bounds.h"

#include <algorithm>

namespace Vesk {

Bounds Bounds::FromSize(Vector3 center, Vector3 size) {
    return {center, size / 2.0f};
}

Bounds Bounds::FromMinMax(Vector3 min, Vector3 max) {
    return FromSize((min + max) / 2.0f, max - min);
}

Bounds Bounds::FromPoints(std::span<const Vector3> points) {
    if (points.empty()) {
        return {};
    }
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return FromMinMax(min, max);
}

void Bounds::Encapsulate(Vector3 point) {
    Encapsulate(Bounds{point, Math::kZero});
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    // Each scaled column is one half edge after the transform; summing absolute values gives the
    // farthest corner per axis without visiting all eight. Unit extents turned 45 degrees about z
    // reach 0.707 + 0.707 = 1.414 along x.
    const Vector4 reach = glm::abs(matrix[0] * extents.x) + glm::abs(matrix[1] * extents.y) +
                          glm::abs(matrix[2] * extents.z);
    return {Math::TransformPoint(matrix, center), Vector3(reach)};
}

bool Bounds::Contains(Vector3 point) const {
    return Intersects({point, Math::kZero});
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(glm::abs(center - other.center), extents + other.extents));
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    return glm::clamp(point, Min(), Max());
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    // Starting at 0 makes a ray from inside return 0 and rejects boxes behind the origin, whose
    // `leave` is negative.
    float enter = 0;
    float leave = Math::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float offset = center[axis] - ray.origin[axis];
        // A ray parallel to this pair of faces either stays between them or misses; dividing would
        // give 0/0 on a face.
        if (ray.direction[axis] == 0) {
            if (std::abs(offset) > extents[axis]) {
                return std::nullopt;
            }
            continue;
        }
        const float first = (offset - extents[axis]) / ray.direction[axis];
        const float second = (offset + extents[axis]) / ray.direction[axis];
        // The ray is inside the box only while it is between all three pairs of faces: the latest
        // entry must not come after the earliest exit.
        enter = std::max(enter, std::min(first, second));
        leave = std::min(leave, std::max(first, second));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace Vesk
