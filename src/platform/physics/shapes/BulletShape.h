#pragma once

#include "platform/physics/shapes/BulletMath.h"
#include "platform/physics/shapes/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <variant>

namespace Vesk {

inline btTransform PoseOf(const Shape& shape) {
    return ToBullet(shape.center, shape.rotation);
}

// A sound shape as Bullet knows it, without its pose. Making one allocates nothing.
class BulletShape {
public:
    explicit BulletShape(const Shape& shape);
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btCollisionShape& Get() { return *_shape; }
    const Shape& Source() const { return _source; }

    // Whether the shape differs from this one by no more than its pose and rounding.
    bool Matches(const Shape& shape) const;

private:
    Shape _source;
    std::variant<std::monostate, btBoxShape, btCapsuleShape, btConvexPointCloudShape,
                 btScaledBvhTriangleMeshShape>
        _storage;
    btCollisionShape* _shape = nullptr;
};

} // namespace Vesk
