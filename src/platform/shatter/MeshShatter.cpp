/*
 * Gathers the triangles that an object and its children show into one world-space fragment, cuts
 * that by planes until there are enough parts, and makes a tumbling object of each. Shatter runs
 * the steps in order: GatherSolid, Break, then Show for each part. Faces refer to materials by
 * index into the list that GatherSolid fills, so that list must stay unchanged until the last
 * piece is shown.
 */
#include "platform/shatter/MeshShatter.h"

#include "platform/math/Plane.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"
#include "platform/shatter/Fragment.h"
#include "platform/shatter/ShatterUvMapper.h"

#include <map>

namespace Vesk {
namespace {

using Materials = Renderer::Materials;

// Shatter applies this upper limit only. Break returns the whole uncut for any count below 2.
constexpr int kMaxPieces = 256;
// Light enough for the force of a single physics step to throw a piece.
constexpr float kPieceMass = 0.05f;
// How far a cut may lean from square across the longest side.
constexpr float kCutLean = 0.6f;

// Everything that an object shows, in world space.
struct Solid {
    Fragment fragment;
    // Face::material is an index into this list.
    Materials materials;
};

// Covers vertex streams shorter than the positions, and renderers with fewer materials than
// submeshes.
template <typename T>
T ValueAt(const std::vector<T>& array, Mesh::Index index, T fallback) {
    return index < array.size() ? array[index] : fallback;
}

Fragment::Corner CornerOf(const Mesh& mesh, Mesh::Index index, const Matrix4& toWorld) {
    return {Math::TransformPoint(toWorld, mesh.Positions()[index]),
            TransformNormal(toWorld, ValueAt(mesh.Normals(), index, Math::kUp)),
            ValueAt(mesh.Uvs(), index, Vector2{}), ValueAt(mesh.Colors(), index, Color::kWhite)};
}

void AddMesh(Solid& solid, const Mesh& mesh, const Matrix4& toWorld, const Materials& materials) {
    if (!mesh.IsDrawable() || mesh.GetTopology() != Topology::Triangles) {
        return;
    }
    // A mirroring transform reverses the winding of a triangle. Swapping its last two corners
    // turns it back, so indices 4, 5, 6 are taken as 4, 6, 5.
    const bool mirrored = Mirrors(toWorld);
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const int material = static_cast<int>(solid.materials.size());
        // Every submesh gets a slot, even if its material is absent, so that the index taken above
        // is valid.
        solid.materials.push_back(ValueAt(materials, subMesh, {}));
        const std::span<const Mesh::Index> indices = mesh.SubMeshIndices(subMesh);
        // One or two indices left over at the end are dropped: of 7, only the first 6 make
        // triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            solid.fragment.faces.push_back(
                {{CornerOf(mesh, indices[i], toWorld),
                  CornerOf(mesh, indices[i + (mirrored ? 2 : 1)], toWorld),
                  CornerOf(mesh, indices[i + (mirrored ? 1 : 2)], toWorld)},
                 material});
        }
    }
}

Solid GatherSolid(SceneObject& root) {
    Solid solid;
    for (MeshRenderer* renderer : root.GetAllInTree<MeshRenderer>()) {
        if (renderer->IsRunning() && renderer->GetMesh()) {
            AddMesh(solid, *renderer->GetMesh(), renderer->Owner().LocalToWorld(),
                    renderer->SharedMaterials());
        }
    }
    for (SkinnedMeshRenderer* renderer : root.GetAllInTree<SkinnedMeshRenderer>()) {
        if (renderer->IsRunning() && renderer->GetMesh()) {
            const SceneObject& object = renderer->Owner();
            // Only position and rotation go into this matrix, unlike LocalToWorld above, so the
            // object's scale is not applied to the baked vertices here.
            AddMesh(solid, *renderer->Bake(),
                    Math::Compose(object.Position(), object.Rotation(), Math::kOne),
                    renderer->SharedMaterials());
        }
    }
    return solid;
}

// The plane goes through the centre of the bounds. With extents (1, 3, 2) its normal is mostly y,
// and on a tie between x and y, y wins. The random part is at most 0.6 long, so the main component
// stays at 0.4 or more: the normal cannot be zero, and leans by about 37 degrees at most.
Plane ChooseCut(const Bounds& bounds) {
    int longest = bounds.extents.x > bounds.extents.y ? 0 : 1;
    longest = bounds.extents.z > bounds.extents[longest] ? 2 : longest;
    Vector3 normal = Random::InsideUnitSphere() * kCutLean;
    normal[longest] += 1;
    return Plane::FromPoint(Math::Normalized(normal), bounds.center);
}

// Keeps halving the fragment that looks largest from the impact.
std::vector<Fragment> Break(Fragment whole, int count, Vector3 impact) {
    // Added to each distance, so that the divisor is never zero and nearness counts only
    // moderately. If the whole is 10 across, a fragment 10 away from the impact ranks like one
    // half its size right at it.
    const float reach = Math::Length(whole.GetBounds().Size()) + Math::kEpsilon;
    // Sorted downwards, so begin() is the next to cut. A multimap keeps fragments that rank the
    // same.
    std::multimap<float, Fragment, std::greater<>> bySize;
    const auto add = [&](Fragment fragment) {
        if (!fragment.faces.empty()) {
            const Bounds bounds = fragment.GetBounds();
            const float distance = reach + Math::Distance(bounds.center, impact);
            bySize.emplace(Math::Length(bounds.extents) / distance, std::move(fragment));
        }
    };

    add(std::move(whole));
    // Each cut takes one fragment out and puts up to two back, so 12 pieces need 11 cuts. An empty
    // half is not added, which leaves fewer pieces than asked for.
    for (int cut = 1; cut < count && !bySize.empty(); ++cut) {
        const Fragment largest = std::move(bySize.extract(bySize.begin()).mapped());
        auto [front, back] = largest.Cut(ChooseCut(largest.GetBounds()));
        add(std::move(front));
        add(std::move(back));
    }

    std::vector<Fragment> fragments;
    for (auto& [size, fragment] : bySize) {
        fragments.push_back(std::move(fragment));
    }
    return fragments;
}

void Show(SceneObject& piece, const Fragment& fragment, const Materials& materials,
          const ShatterUvMapper* mapper) {
    const auto mesh = std::make_shared<Mesh>();
    std::map<int, std::vector<Mesh::Index>> subMeshes;
    for (const Fragment::Face& face : fragment.faces) {
        for (const Fragment::Corner& corner : face.corners) {
            const bool remapped = face.isFresh && mapper;
            // Taken before the position is added, so it is the index that this corner is about to
            // get. Corners are never shared between faces.
            subMeshes[face.material].push_back(mesh->VertexCount());
            // Relative to the piece, whose position must therefore be set before this call. The
            // mapper below still gets the world position, so its texture runs on from piece to
            // piece.
            mesh->EditPositions().push_back(corner.position - piece.Position());
            mesh->EditNormals().push_back(corner.normal);
            mesh->EditUvs().push_back(remapped ? mapper->Map(corner.position, corner.normal)
                                               : corner.uv);
            mesh->EditColors().push_back(corner.color);
        }
    }

    // Filled in the same order as the submeshes, as the two must match by index. Faces of
    // materials 2 and 5 become submeshes 0 and 1.
    Materials used;
    for (const auto& [material, indices] : subMeshes) {
        mesh->AddSubMesh(indices);
        used.push_back(materials[material]);
    }
    auto& renderer = piece.Add<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetSharedMaterials(std::move(used));
}

} // namespace

VESK_COMPONENT(MeshShatter, Component);

void MeshShatter::Describe(Fields<MeshShatter>& fields) {
    fields.Add("pieces", &MeshShatter::_pieces);
    fields.Add("lifetime", &MeshShatter::_lifetime);
}

std::vector<SceneObject*> MeshShatter::Shatter(Vector3 impact) {
    Solid solid = GatherSolid(Owner());
    std::vector<SceneObject*> pieces;
    for (const Fragment& fragment :
         Break(std::move(solid.fragment), std::min(_pieces, kMaxPieces), impact)) {
        SceneObject& piece = SceneObject::Create(Owner().Name() + " piece");
        piece.SetLayer(Owner().Layer());
        piece.SetPosition(fragment.GetBounds().center);
        Show(piece, fragment, solid.materials, Owner().Get<ShatterUvMapper>());
        piece.Add<MeshCollider>();
        piece.Add<RigidBody>().SetMass(kPieceMass);
        piece.Destroy(_lifetime);
        pieces.push_back(&piece);
    }
    // Comes after GatherSolid, which takes only running renderers. An object that yielded no
    // pieces stays active.
    if (!pieces.empty()) {
        Owner().SetActive(false);
    }
    return pieces;
}

} // namespace Vesk
