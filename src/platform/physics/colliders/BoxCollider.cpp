/*
 * Gives a box its dimensions, taken from the drawn mesh at creation if none were set, and turns
 * them into a world shape.
 */
#include "platform/physics/colliders/BoxCollider.h"

#include "platform/render/meshes/Mesh.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(BoxCollider, Collider);

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Add("center", &BoxCollider::_center);
    fields.Add("size", &BoxCollider::_size);
}

void BoxCollider::SetCenter(Vector3 center) {
    // An unset center differs from every value, so the first call always marks the shape stale.
    if (std::exchange(_center, center) != center) {
        ShapeChanged();
    }
}

void BoxCollider::SetSize(Vector3 size) {
    if (std::exchange(_size, size) != size) {
        ShapeChanged();
    }
}

void BoxCollider::Fill(Shape& shape) const {
    shape.kind = Shape::Kind::Box;
    shape.center = Owner().PointToWorld(Center());
    // The size comes in as world scale and leaves as half extents: scale (2, -1, 1) with size (1,
    // 3, 1) gives (1, 1.5, 0.5).
    shape.size = glm::abs(shape.size * Size()) * 0.5f;
}

void BoxCollider::OnCreate() {
    Collider::OnCreate();
    if (const std::shared_ptr<Mesh> mesh = _size ? nullptr : DrawnMesh()) {
        _size = mesh->LocalBounds().Size();
        _center = _center.value_or(mesh->LocalBounds().center);
    }
}

} // namespace Vesk
