#pragma once

#include "platform/render/meshes/Mesh.h"

namespace Vesk {

// One sub-mesh and where it goes in a combined mesh.
struct MeshPart {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    Matrix4 transform = Math::kIdentityMatrix;
};

// Joins the parts into one sub-mesh, or keeps one for each. The vertices of their meshes follow one
// another whole and in order, and so do their bones; consecutive parts that are different
// sub-meshes of one mesh under one transform share theirs. Parts that cannot be drawn are left out.
std::shared_ptr<Mesh> CombineMeshes(std::span<const MeshPart> parts, bool mergeSubMeshes = true);

// Turns a normal as the matrix turns its surface, also under uneven scale.
Vector3 TransformNormal(const Matrix4& matrix, Vector3 normal);

// Whether the matrix turns clockwise triangles into anticlockwise ones.
bool Mirrors(const Matrix4& matrix);

} // namespace Vesk
