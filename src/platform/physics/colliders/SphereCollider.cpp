/*
 * Turns a local center and radius into a world ball, and marks the shape stale whenever either is
 * set.
 */
#include "platform/physics/colliders/SphereCollider.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(SphereCollider, Collider);

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Add("center", &SphereCollider::_center);
    fields.Add("radius", &SphereCollider::_radius);
}

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::Fill(Shape& shape) const {
    const Vector3 scale = glm::abs(shape.size);
    // Replaces the whole shape, so the scale is read beforehand. Radius 0.5 under scale (1, -4, 2)
    // becomes 2.
    shape = Shape::Sphere(Owner().PointToWorld(_center),
                          std::abs(_radius) * std::max({scale.x, scale.y, scale.z}));
}

} // namespace Vesk
