#pragma once

#include "platform/physics/colliders/MeshCollider.h"
#include "platform/render/meshes/Mesh.h"
#include "support/Colliders.h"

namespace Vesk::Testing {

// The point of the ground that PlaceHills makes.
inline Vector3 OnHills(float x, float z) {
    return {x, 2 * std::sin(x / 5) * std::cos(z / 7), z};
}

// Rolling ground around the origin, with a vertex at every whole number.
inline MeshCollider& PlaceHills(int side) {
    auto mesh = std::make_shared<Mesh>();
    const Mesh::Index row = side + 1;
    for (Mesh::Index vertex = 0; vertex < row * row; ++vertex) {
        const Mesh::Index x = vertex % row;
        const Mesh::Index z = vertex / row;
        mesh->EditPositions().push_back(OnHills(x - side / 2.0f, z - side / 2.0f));
        if (x > 0 && z > 0) {
            std::vector<Mesh::Index>& indices = mesh->EditIndices();
            const Mesh::Index back = vertex - row;
            indices.insert(indices.end(), {back - 1, vertex - 1, vertex, back - 1, vertex, back});
        }
    }
    MeshCollider& hills = PlaceObject("Hills", Math::kZero, HLayerMask::Ground).Add<MeshCollider>();
    hills.SetMesh(mesh);
    return hills;
}

} // namespace Vesk::Testing
