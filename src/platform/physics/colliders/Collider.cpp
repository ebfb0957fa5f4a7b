/*
 * Connects a collider's life and changes to the ColliderIndex. Enabling adds it, disabling removes
 * it, and a change of pose or dimensions only marks it stale, leaving the new shape to be computed
 * at the next query. WorldShape supplies the object's pose and scale, and the derived class
 * finishes the shape in Fill.
 */
#include "platform/physics/colliders/Collider.h"

#include "platform/physics/colliders/ColliderIndex.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(Collider, Component);

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("isTrigger", &Collider::_isTrigger);
}

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    // The flag can change the shape itself: a mesh collider becomes a hull as a trigger.
    ShapeChanged();
}

Shape Collider::WorldShape() const {
    const SceneObject& object = Owner();
    Shape shape{
        .center = object.Position(), .rotation = object.Rotation(), .size = object.WorldScale()};
    Fill(shape);
    return shape;
}

Bounds Collider::WorldBounds() const {
    const Shape shape = WorldShape();
    return shape.IsSound() ? shape.WorldBounds() : Bounds{Owner().Position(), Math::kZero};
}

void Collider::ShapeChanged() {
    // Does nothing for a collider outside the index, so setters may call it at any time.
    ColliderIndex::Instance().MarkStale(*this);
}

std::shared_ptr<Mesh> Collider::DrawnMesh() const {
    const MeshRenderer* renderer = Owner().Get<MeshRenderer>();
    return renderer != nullptr ? renderer->GetMesh() : nullptr;
}

void Collider::OnCreate() {
    // Only changes to a pose that has been read are announced.
    Owner().PoseVersion();
    _hasMoved = false;
}

void Collider::OnEnable() {
    ColliderIndex::Instance().Add(*this);
}

void Collider::OnDisable() {
    ColliderIndex::Instance().Remove(*this);
}

void Collider::OnLayerChanged() {
    // The index keeps one tree per layer, so the collider changes trees but keeps its place in the
    // enabling order.
    ColliderIndex::Instance().FollowLayer(*this);
}

void Collider::OnPoseChanged() {
    _hasMoved = true;
    ShapeChanged();
}

} // namespace Vesk
