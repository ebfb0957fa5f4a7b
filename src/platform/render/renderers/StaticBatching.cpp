/*
 * Joins the triangle meshes under a scene root into one mesh and puts sub-meshes of the same
 * material next to each other. CombineStatic lists the parts, their materials and later their new
 * numbers in one order: renderer by renderer, sub-mesh by sub-mesh. That order alone ties a
 * renderer back to its pieces, so the renderer list must stay the same between the two loops.
 */
#include "platform/render/renderers/StaticBatching.h"

#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <numeric>

namespace Vesk {
namespace {

bool MovesVertices(const std::shared_ptr<Material>& material) {
    return material && material->GetShader() && material->GetShader()->Definition().movesVertices;
}

bool CanJoin(const MeshRenderer& renderer) {
    const Mesh* mesh = renderer.GetMesh().get();
    if (renderer.IsBatched() || !mesh || !mesh->IsDrawable() || mesh->IsSkinned() ||
        mesh->GetTopology() != Topology::Triangles) {
        return false;
    }
    // The batch holds world-space vertices, so a shader that moves vertices would no longer start
    // from the mesh's own positions.
    return std::ranges::none_of(renderer.SharedMaterials(), MovesVertices);
}

// Puts the sub-meshes of one material side by side, and gives the new number of each.
std::vector<int> GroupSubMeshes(Mesh& mesh, std::span<const std::uint64_t> materials) {
    std::vector<int> order(materials.size());
    std::iota(order.begin(), order.end(), 0);
    // Serials {7, 9, 7, 3} give the order {3, 0, 2, 1} and the new numbers {1, 3, 2, 0}.
    std::ranges::stable_sort(order, {}, [&](int subMesh) { return materials[subMesh]; });

    // The copy keeps the old index lists, which are still read after the mesh has dropped its own.
    const std::shared_ptr<Mesh> original = mesh.Clone();
    std::vector<int> newNumbers(order.size());
    mesh.SetIndices({});
    for (int place = 0; place < std::ssize(order); ++place) {
        mesh.AddSubMesh(original->SubMeshIndices(order[place]));
        newNumbers[order[place]] = place;
    }
    return newNumbers;
}

} // namespace

void CombineStatic(SceneObject& root) {
    std::vector<MeshRenderer*> renderers = root.GetAllInTree<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* renderer) { return !CanJoin(*renderer); });

    std::vector<MeshPart> parts;
    std::vector<std::uint64_t> materials;
    for (const MeshRenderer* renderer : renderers) {
        for (int subMesh = 0; subMesh < renderer->GetMesh()->SubMeshCount(); ++subMesh) {
            const Material* material = renderer->SharedMaterial(subMesh).get();
            parts.push_back({renderer->GetMesh(), subMesh, renderer->Owner().LocalToWorld()});
            materials.push_back(material ? material->Serial() : 0);
        }
    }

    const std::shared_ptr<Mesh> batch = CombineMeshes(parts, false);
    const std::vector<int> numbers = GroupSubMeshes(*batch, materials);
    auto next = numbers.begin();
    for (MeshRenderer* renderer : renderers) {
        const int count = renderer->GetMesh()->SubMeshCount();
        // With 2 and 1 sub-meshes, the first renderer takes numbers[0] and numbers[1], the second
        // numbers[2].
        renderer->JoinBatch(batch, {next, next + count});
        next += count;
    }
}

} // namespace Vesk
