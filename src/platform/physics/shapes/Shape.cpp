/*
 * Defines what counts as a sound shape and turns shapes into world bounds and triangles.
 * Triangulate works in two stages: each kind first yields triangles about its own origin, with its
 * size or scale applied, and then the rotation and the centre are applied in that order. A hull
 * shares the mesh branches throughout, so its bounds and triangles are those of the full mesh.
 */
#include "platform/physics/shapes/Shape.h"

#include "platform/physics/shapes/CollisionMesh.h"

#include <numbers>

namespace Vesk {

namespace {

constexpr int kCapsuleSides = 12;
// Rings of latitude in each of a capsule's two caps, the pole included.
constexpr int kCapRings = 4;

// Splits the quad along a-c. Both halves keep the order of the corners, so the caller's winding
// carries over.
void AddQuad(Triangles& triangles, int a, int b, int c, int d) {
    triangles.indices.insert(triangles.indices.end(), {a, b, c, a, c, d});
}

Triangles BoxTriangles(Vector3 half) {
    Triangles box;
    // The bits of a corner's number choose its sides: 1 for x, 2 for y, 4 for z. Corner 5 is at
    // +x, -y, +z, and the first quad, 2 6 7 3, is the top.
    for (int corner = 0; corner < 8; ++corner) {
        box.vertices.push_back(
            half * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1));
    }
    AddQuad(box, 2, 6, 7, 3);
    AddQuad(box, 0, 1, 5, 4);
    AddQuad(box, 0, 2, 3, 1);
    AddQuad(box, 4, 5, 7, 6);
    AddQuad(box, 0, 4, 6, 2);
    AddQuad(box, 1, 3, 7, 5);
    return box;
}

Triangles CapsuleTriangles(float radius, float halfShaft) {
    constexpr float kPi = std::numbers::pi_v<float>;
    Triangles capsule;
    for (int ring = 0; ring < 2 * kCapRings; ++ring) {
        const bool isUpper = ring < kCapRings;
        // The equator appears twice, as rings 3 and 4, once at each end of the shaft, and the
        // quads between them form the shaft. Hence the ring - 1: the angles run 0, 30, 60, 90 and
        // then 90, 120, 150, 180 degrees.
        const float fromPole = kPi / 2 * (isUpper ? ring : ring - 1) / (kCapRings - 1);
        const float y = radius * std::cos(fromPole) + (isUpper ? halfShaft : -halfShaft);
        const float reach = radius * std::sin(fromPole);
        for (int side = 0; side < kCapsuleSides; ++side) {
            const float angle = 2 * kPi * side / kCapsuleSides;
            capsule.vertices.emplace_back(reach * std::cos(angle), y, reach * std::sin(angle));
            if (ring > 0) {
                const int here = ring * kCapsuleSides + side;
                // Wraps from the last side back to the first, which closes the ring.
                const int next = ring * kCapsuleSides + (side + 1) % kCapsuleSides;
                AddQuad(capsule, here, here - kCapsuleSides, next - kCapsuleSides, next);
            }
        }
    }
    return capsule;
}

Triangles MeshTriangles(const CollisionMesh& mesh, Vector3 scale) {
    Triangles triangles = mesh.GetTriangles();
    if (scale != Math::kOne) {
        for (Vector3& vertex : triangles.vertices) {
            vertex *= scale;
        }
    }
    // An odd number of negative factors turns the triangles inside out; two cancel out.
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    if (isMirrored) {
        // Reversing the whole list flips each triangle, since its length is a multiple of three: 0
        // 1 2 3 4 5 becomes 5 4 3 and 2 1 0.
        std::ranges::reverse(triangles.indices);
    }
    return triangles;
}

Triangles LocalTriangles(const Shape& shape) {
    switch (shape.kind) {
    case Shape::Kind::Box:
        return BoxTriangles(shape.size);
    case Shape::Kind::Capsule:
        return CapsuleTriangles(shape.size.x, shape.size.y);
    default:
        return MeshTriangles(*shape.mesh, shape.size);
    }
}

Bounds Placed(const Bounds& local, Vector3 position, Quaternion rotation) {
    if (rotation == Math::kIdentity) {
        return {position + local.center, local.extents};
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each world extent sums what the three turned axes add to it. A quarter turn about y takes
    // extents (1, 2, 3) to (3, 2, 1).
    return {position + axes * local.center, glm::abs(axes[0]) * local.extents.x +
                                                glm::abs(axes[1]) * local.extents.y +
                                                glm::abs(axes[2]) * local.extents.z};
}

} // namespace

bool IsWithinWorld(Vector3 vector) {
    // A comparison with NaN is false, so NaN fails here without a test of its own.
    return std::abs(vector.x) <= kWorldLimit && std::abs(vector.y) <= kWorldLimit &&
           std::abs(vector.z) <= kWorldLimit;
}

Shape Shape::Sphere(Vector3 center, float radius) {
    return {.kind = Kind::Capsule, .center = center, .size = {radius, 0, radius}};
}

bool Shape::IsSound() const {
    if (!IsWithinWorld(center) || !IsWithinWorld(size) || !Math::IsFinite(rotation)) {
        return false;
    }
    switch (kind) {
    case Kind::None:
        return false;
    case Kind::Box:
        // One side may be zero: (1, 0, 1) is a plate and passes, (1, 0, 0) is a line and doesn't.
        return (size.x > 0) + (size.y > 0) + (size.z > 0) >= 2;
    case Kind::Capsule:
        return size.x > 0;
    default:
        // A mesh or hull must have its mesh set before this is called. With both scaled corners in
        // the world, every vertex between them is too.
        return IsWithinWorld(mesh->GetBounds().Min() * size) &&
               IsWithinWorld(mesh->GetBounds().Max() * size);
    }
}

Bounds Shape::WorldBounds() const {
    switch (kind) {
    case Kind::Box:
        return Placed({Math::kZero, size}, center, rotation);
    case Kind::Capsule:
        // Turns the end of the shaft and adds the radius on every axis. Lying along x, a capsule
        // of radius 0.5 and half shaft 1 gets extents (1.5, 0.5, 0.5).
        return {center, glm::abs(rotation * Vector3(0, size.y, 0)) + size.x};
    default:
        // A mirroring scale is negative, and extents must not be.
        return Placed({mesh->GetBounds().center * size, mesh->GetBounds().extents * glm::abs(size)},
                      center, rotation);
    }
}

Triangles Shape::Triangulate() const {
    Triangles triangles = LocalTriangles(*this);
    if (rotation != Math::kIdentity) {
        for (Vector3& vertex : triangles.vertices) {
            vertex = rotation * vertex;
        }
    }
    for (Vector3& vertex : triangles.vertices) {
        vertex += center;
    }
    return triangles;
}

} // namespace Vesk
