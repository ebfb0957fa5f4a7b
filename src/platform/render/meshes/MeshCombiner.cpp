/*
 * Builds one mesh out of many parts by appending to a growing result. Each drawable part first
 * adds its mesh's vertices and bones, moved by its transform, unless the part before it already
 * did so; its indices follow, shifted to where those vertices begin. The optional vertex arrays
 * are kept as long as the positions or left empty, because Mesh ignores an array of another
 * length.
 */
#include "platform/render/meshes/MeshCombiner.h"

namespace Vesk {
namespace {

// An array exists in the result when any part has it; the other parts get the filler.
template <typename T>
void Append(std::vector<T>& all, const std::vector<T>& part, std::size_t base, std::size_t count,
            T filler) {
    // If the first part has 4 vertices without uvs and the second has 3 with them, the array grows
    // to 4 fillers and then takes the 3. In the opposite order the last 3 are fillers.
    if (part.size() == count) {
        all.resize(base, filler);
        all.insert(all.end(), part.begin(), part.end());
    } else if (!all.empty()) {
        all.resize(base + count, filler);
    }
}

void AppendSkin(Mesh& combined, const Mesh& mesh, std::size_t base, const Matrix4& transform) {
    std::vector<BoneWeights>& skin = combined.EditSkin();
    // Vertices without skin follow bone 0 with their full weight.
    Append(skin, mesh.Skin(), base, mesh.Positions().size(), {.weights = {1, 0, 0, 0}});
    if (!mesh.IsSkinned()) {
        return;
    }
    std::vector<Matrix4> poses = combined.BindPoses();
    for (BoneWeights& vertex : std::span(skin).subspan(base)) {
        for (std::uint8_t& bone : vertex.bones) {
            // After a mesh with 3 bones, the next mesh's bone 1 becomes 4. If the total passes
            // Mesh::kMaxBones, SetBindPoses throws and the combining ends.
            bone += poses.size();
        }
    }
    const Matrix4 undo = Math::Inverse(transform);
    for (const Matrix4& pose : mesh.BindPoses()) {
        // The vertices have already been moved by the transform, so each pose takes that back
        // before it applies.
        poses.push_back(pose * undo);
    }
    combined.SetBindPoses(poses);
}

void AppendVertices(Mesh& combined, const Mesh& mesh, const Matrix4& transform) {
    const std::size_t base = combined.Positions().size();
    const std::size_t count = mesh.Positions().size();
    std::vector<Vector3>& positions = combined.EditPositions();
    for (Vector3 position : mesh.Positions()) {
        positions.push_back(Math::TransformPoint(transform, position));
    }
    std::vector<Vector3>& normals = combined.EditNormals();
    Append(normals, mesh.Normals(), base, count, Math::kUp);
    // Starts at base, since earlier normals have been turned by their own parts' transforms.
    for (std::size_t i = base; i < normals.size(); ++i) {
        normals[i] = TransformNormal(transform, normals[i]);
    }
    Append(combined.EditUvs(), mesh.Uvs(), base, count, {});
    Append(combined.EditUvs2(), mesh.Uvs2(), base, count, {});
    Append(combined.EditColors(), mesh.Colors(), base, count, Color::kWhite);
    AppendSkin(combined, mesh, base, transform);
}

// The sub-mesh number must rise, so a part listed twice in a row gets vertices of its own.
bool SharesVertices(const MeshPart& part, const MeshPart* previous) {
    return previous && part.mesh == previous->mesh && part.transform == previous->transform &&
           part.subMesh > previous->subMesh;
}

std::vector<Mesh::Index> ShiftedIndices(const MeshPart& part, Mesh::Index base) {
    std::vector<Mesh::Index> indices;
    for (Mesh::Index index : part.mesh->SubMeshIndices(part.subMesh)) {
        indices.push_back(base + index);
    }
    // Mirroring reverses the winding. Swapping two corners, (4, 5, 6) to (4, 6, 5), makes the
    // triangle clockwise again.
    if (Mirrors(part.transform)) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::swap(indices[i + 1], indices[i + 2]);
        }
    }
    return indices;
}

} // namespace

std::shared_ptr<Mesh> CombineMeshes(std::span<const MeshPart> parts, bool mergeSubMeshes) {
    auto combined = std::make_shared<Mesh>();
    const MeshPart* previous = nullptr;
    Mesh::Index base = 0;
    for (const MeshPart& part : parts) {
        if (!part.mesh || !part.mesh->IsDrawable()) {
            continue;
        }
        if (!SharesVertices(part, previous)) {
            base = combined->VertexCount();
            AppendVertices(*combined, *part.mesh, part.transform);
        }
        combined->AddSubMesh(ShiftedIndices(part, base));
        previous = &part;
    }
    if (mergeSubMeshes) {
        // Looks idle, but EditIndices drops the sub-mesh starts, and Assign sees the array given
        // to itself and leaves its contents alone.
        combined->SetIndices(combined->Indices());
    }
    return combined;
}

Vector3 TransformNormal(const Matrix4& matrix, Vector3 normal) {
    const Vector3 x(matrix[0]);
    const Vector3 y(matrix[1]);
    const Vector3 z(matrix[2]);
    // The cross products keep normals upright on a stretched surface: a scale of 2 along x turns
    // the direction (1, 1, 0) into (1, 2, 0) before it is made unit length.
    const Vector3 turned =
        Math::Cross(y, z) * normal.x + Math::Cross(z, x) * normal.y + Math::Cross(x, y) * normal.z;
    const float length = Math::Length(turned);
    // Written this way to catch NaN as well as 0; the normal then comes back as it was given.
    if (!(length > 0)) {
        return normal;
    }
    // A mirroring matrix also flips the cross products, which the minus sign undoes.
    return turned / (Mirrors(matrix) ? -length : length);
}

// The sign of the determinant of the upper 3 by 3 part. Mirroring along two axes cancels out, and
// a matrix that flattens to a plane gives 0, so neither counts.
bool Mirrors(const Matrix4& matrix) {
    return Math::Dot(Math::Cross(Vector3(matrix[0]), Vector3(matrix[1])), Vector3(matrix[2])) < 0;
}

} // namespace Vesk
