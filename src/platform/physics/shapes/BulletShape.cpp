/*
 * Builds the Bullet shape for a Shape inside the object's own storage, and keeps the source so
 * that Matches can tell whether it still serves.
 */
#include "platform/physics/shapes/BulletShape.h"

#include "platform/physics/shapes/CollisionMesh.h"

namespace Vesk {

namespace {

// Bullet needs some thickness, where a collider may be flat.
constexpr float kMinHalfSize = 1e-3f;
constexpr float kHullMargin = 0.01f;
constexpr float kSizeTolerance = 1e-4f;

} // namespace

BulletShape::BulletShape(const Shape& shape) : _source(shape) {
    const Vector3 half = glm::max(shape.size, kMinHalfSize);
    switch (shape.kind) {
    case Shape::Kind::Box:
        _shape = &_storage.emplace<btBoxShape>(ToBullet(half));
        break;
    case Shape::Kind::Capsule:
        // Bullet wants the full shaft without the caps, and that may be 0, so the unraised size is
        // used.
        _shape = &_storage.emplace<btCapsuleShape>(half.x, 2 * shape.size.y);
        break;
    case Shape::Kind::Hull: {
        const std::span<btVector3> points = shape.mesh->HullPoints();
        // The point cloud refers to the mesh's points without copying them, so they must outlive
        // it.
        auto& hull = _storage.emplace<btConvexPointCloudShape>(
            points.data(), static_cast<int>(points.size()), ToBullet(shape.size), false);
        hull.setMargin(kHullMargin);
        // The box includes the margin, so it is computed only after that is set.
        hull.recalcLocalAabb();
        _shape = &hull;
        break;
    }
    default:
        _shape = &_storage.emplace<btScaledBvhTriangleMeshShape>(&shape.mesh->Tree(),
                                                                 ToBullet(shape.size));
    }
}

bool BulletShape::Matches(const Shape& shape) const {
    // The pose is not compared. The tolerance is relative: a size of length 10 may differ by
    // 0.001.
    return shape.kind == _source.kind && shape.mesh == _source.mesh &&
           Math::Distance(shape.size, _source.size) <= kSizeTolerance * Math::Length(shape.size);
}

} // namespace Vesk
