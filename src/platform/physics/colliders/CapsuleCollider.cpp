/*
 * Turns a radius and a full height into a world capsule, stored as radius and half shaft.
 */
#include "platform/physics/colliders/CapsuleCollider.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(CapsuleCollider, Collider);

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Add("center", &CapsuleCollider::_center);
    fields.Add("radius", &CapsuleCollider::_radius);
    fields.Add("height", &CapsuleCollider::_height);
}

void CapsuleCollider::Fill(Shape& shape) const {
    const Vector3 scale = glm::abs(shape.size);
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // Height 2 and radius 0.5 leave a half shaft of 0.5. If x is scaled by 3, the radius of 1.5
    // exceeds the half height and a ball remains.
    const float halfShaft = std::max(std::abs(_height) * scale.y / 2 - radius, 0.0f);
    shape.kind = Shape::Kind::Capsule;
    shape.center = Owner().PointToWorld(_center);
    shape.size = {radius, halfShaft, radius};
}

} // namespace Vesk
