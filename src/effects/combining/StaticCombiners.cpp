/*
 * Joins separate static meshes into one on a root object. Both components go through MergeInto and
 * differ in the matrix they pass, which sets the space of the result. The parts are deactivated
 * and not destroyed, so they can still be read after the merge.
 */
#include "effects/combining/StaticCombiners.h"

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr Vector3 kBoxOffset{0, 0.5f, 0};
constexpr Vector3 kBoxSize{0.6f};

// Gives the root the meshes of the sources as one, and deactivates their objects.
void MergeInto(SceneObject& root, const std::vector<MeshRenderer*>& sources,
               const Matrix4& fromWorld) {
    std::vector<MeshPart> parts;
    for (const MeshRenderer* source : sources) {
        const std::shared_ptr<Mesh>& mesh = source->GetMesh();
        // A source without a mesh adds no parts, but its object is deactivated all the same.
        for (int subMesh = 0; mesh && subMesh < mesh->SubMeshCount(); ++subMesh) {
            // Vertices go from the part to the world and then through fromWorld. For a part at x 5
            // and an unturned, unscaled root at x 3, the identity leaves 5, while the root's
            // inverse gives 2.
            parts.push_back({mesh, subMesh, fromWorld * source->Owner().LocalToWorld()});
        }
        // The root can be one of the sources, and deactivating it would hide the result.
        if (&source->Owner() != &root) {
            source->Owner().SetActive(false);
        }
    }
    root.GetOrAdd<MeshRenderer>().SetMesh(CombineMeshes(parts));
}

// Keeps the order of first use: parts with A, B and then B, C give A, B, C.
Renderer::Materials DistinctMaterials(const std::vector<MeshRenderer*>& sources) {
    Renderer::Materials materials;
    for (const MeshRenderer* source : sources) {
        for (const auto& material : source->SharedMaterials()) {
            if (material && std::ranges::count(materials, material) == 0) {
                materials.push_back(material);
            }
        }
    }
    return materials;
}

void AddBoxFor(const SceneObject& part, SceneObject& root) {
    if (const auto* source = part.Get<BoxCollider>()) {
        auto& box = root.Add<BoxCollider>();
        box.SetTrigger(source->IsTrigger());
        // The collider of the part supplies the trigger flag alone. A part at local (2, 0, 1) gets
        // a box centred at (2, 0.5, 1).
        box.SetCenter(part.LocalPosition() + kBoxOffset);
        box.SetSize(kBoxSize);
    }
}

} // namespace

VESK_COMPONENT(CombineMesher, Component);
VESK_COMPONENT(Simple_MeshCombine, Component);

void CombineMesher::OnStart() {
    MergeInto(Owner(), Owner().GetAllInTree<MeshRenderer>(), Math::kIdentityMatrix);
    // The merged vertices already contain the object's rotation, which would otherwise apply
    // twice. It has to come after the merge, which reads the old transforms.
    Owner().SetLocalRotation(Math::kIdentity);
}

void Simple_MeshCombine::Describe(Fields<Simple_MeshCombine>& fields) {
    fields.Method("MeshCombine_Test", &Simple_MeshCombine::MeshCombine_Test);
    fields.Method("removeBosCollider", &Simple_MeshCombine::removeBosCollider);
}

void Simple_MeshCombine::MeshCombine_Test() {
    const std::vector<MeshRenderer*> sources = Owner().GetAllInTree<MeshRenderer>();
    for (const MeshRenderer* source : sources) {
        AddBoxFor(source->Owner(), Owner());
    }
    MergeInto(Owner(), sources, Owner().WorldToLocal());
    // MergeInto has made sure that there is a renderer. If the object was itself a source, its old
    // materials are collected before they are replaced.
    Owner().Get<MeshRenderer>()->SetSharedMaterials(DistinctMaterials(sources));
}

void Simple_MeshCombine::removeBosCollider() {
    for (Collider* collider : Owner().GetAll<Collider>()) {
        collider->DestroyNow();
    }
}

} // namespace Vesk
