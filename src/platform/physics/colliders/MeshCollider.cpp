#include "platform/physics/colliders/MeshCollider.h"

#include "platform/physics/RigidBody.h"
#include "platform/physics/shapes/CollisionMesh.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/scene/Declare.h"

namespace Vesk {

namespace {

// A flattened mesh is kept this thick, so that rays can be brought into its frame.
constexpr float kMinScale = 1e-5f;

} // namespace

VESK_COMPONENT(MeshCollider, Collider);

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Add("mesh", &MeshCollider::_mesh);
}

void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _triangles.reset();
    if (_mesh && _mesh->GetTopology() == Topology::Triangles) {
        _triangles = CollisionMesh::Create(
            {_mesh->Positions(), {_mesh->Indices().begin(), _mesh->Indices().end()}});
    }
    ShapeChanged();
}

void MeshCollider::Fill(Shape& shape) const {
    int flatAxes = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(shape.size[axis]) < kMinScale) {
            shape.size[axis] = kMinScale;
            ++flatAxes;
        }
    }
    if (!_triangles || flatAxes > 1) {
        return;
    }
    // Bullet can neither move a concave mesh nor tell what is inside one.
    const RigidBody* body = Owner().Get<RigidBody>();
    const bool isConvex = IsTrigger() || (body != nullptr && !body->IsKinematic());
    shape.kind = isConvex ? Shape::Kind::Hull : Shape::Kind::Mesh;
    shape.mesh = _triangles;
}

void MeshCollider::OnCreate() {
    Collider::OnCreate();
    SetMesh(_mesh ? _mesh : DrawnMesh());
}

} // namespace Vesk
