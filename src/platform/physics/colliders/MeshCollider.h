#pragma once

#include "platform/physics/colliders/Collider.h"

namespace Vesk {

// The triangles of a mesh as they were when it was given; by default the mesh drawn on the same
// object. As a trigger or on a moving body, it is the mesh's convex hull.
class MeshCollider : public Collider {
public:
    static void Describe(Fields<MeshCollider>& fields);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

protected:
    void Fill(Shape& shape) const override;
    void OnCreate() override;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<CollisionMesh> _triangles;
};

} // namespace Vesk
