/*
 * Poses a mesh by its bones, for drawing, for bounds and for baking a still copy. These paths go
 * through UpdatePose, which refills `_palette` and `_bounds` only when PoseSignature shows that
 * the mesh, this object or a bone has changed. A mesh without skin skips all that and is placed by
 * the object's own transform.
 */
#include "platform/render/renderers/SkinnedMeshRenderer.h"

#include "platform/render/meshes/Mesh.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

Matrix4 Blend(std::span<const Matrix4> palette, const BoneWeights& skin) {
    Matrix4 blended{0};
    for (int slot = 0; slot < 4; ++slot) {
        // An unused slot, or a bone number beyond the palette, adds nothing; the other weights are
        // not scaled up to make up for it.
        if (skin.weights[slot] > 0 && skin.bones[slot] < palette.size()) {
            blended += palette[skin.bones[slot]] * skin.weights[slot];
        }
    }
    return blended;
}

} // namespace

VESK_COMPONENT(SkinnedMeshRenderer, Renderer);

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Add("mesh", &SkinnedMeshRenderer::_mesh);
    fields.Add("bones", &SkinnedMeshRenderer::_bones);
}

void SkinnedMeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    // The signature holds version numbers, not which mesh or bones they belong to, so a swap must
    // force a fresh pose.
    _poseSignature.reset();
}

void SkinnedMeshRenderer::SetBones(std::vector<Ref<SceneObject>> bones) {
    _bones = std::move(bones);
    _poseSignature.reset();
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::Bake() const {
    if (!_mesh) {
        return std::make_shared<Mesh>();
    }
    const bool skinned = IsSkinned();
    if (skinned) {
        // Blend reads `_palette` below, which may be stale or still empty until this runs.
        UpdatePose();
    }
    // Leaves the scale out, so it ends up in the vertices: on an unskinned mesh with an object
    // scale of 2, a vertex at x = 1 is baked at x = 2.
    const Matrix4 toLocal =
        Math::ComposeInverse(Owner().Position(), Owner().Rotation(), Math::kOne);
    std::shared_ptr<Mesh> baked = _mesh->Clone();
    std::vector<Vector3>& positions = baked->EditPositions();
    std::vector<Vector3>& normals = baked->EditNormals();
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Matrix4 pose =
            toLocal * (skinned ? Blend(_palette, _mesh->Skin()[i]) : Owner().LocalToWorld());
        positions[i] = Math::TransformPoint(pose, positions[i]);
        if (i < normals.size()) {
            normals[i] = TransformNormal(pose, normals[i]);
        }
    }
    // The vertices are already posed; with its skin left in place the copy would be deformed a
    // second time.
    baked->EditSkin().clear();
    baked->SetBindPoses({});
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsSkinned()) {
        return (_mesh ? _mesh->LocalBounds() : Bounds{}).Transformed(Owner().LocalToWorld());
    }
    UpdatePose();
    return _bounds;
}

Geometry SkinnedMeshRenderer::GeometryFor(const Camera&) {
    if (!IsSkinned()) {
        return {_mesh.get(), Owner().LocalToWorld()};
    }
    UpdatePose();
    // The transform only tells whether the model is mirrored.
    return {_mesh.get(), _palette.front(), _palette};
}

bool SkinnedMeshRenderer::IsSkinned() const {
    return _mesh && _mesh->IsSkinned();
}

const SceneObject* SkinnedMeshRenderer::BoneAt(std::size_t index) const {
    return index < _bones.size() ? _bones[index].Get() : nullptr;
}

std::uint64_t SkinnedMeshRenderer::PoseSignature() const {
    constexpr std::uint64_t kMixer = 0x100000001B3;
    std::uint64_t signature = _mesh->ShapeVersion() * kMixer + Owner().PoseVersion();
    for (std::size_t i = 0; i < _mesh->BindPoses().size(); ++i) {
        const SceneObject* bone = BoneAt(i);
        // The 1 added tells a bone at version 0 from a missing one. Multiplying at each step makes
        // the order of the bones count.
        signature = signature * kMixer + (bone ? bone->PoseVersion() + 1 : 0);
    }
    return signature;
}

void SkinnedMeshRenderer::UpdatePose() const {
    const std::uint64_t signature = PoseSignature();
    // Stores the new signature and compares the old in one step. An empty one never matches.
    if (std::exchange(_poseSignature, signature) == signature) {
        return;
    }
    const std::vector<Matrix4>& bindPoses = _mesh->BindPoses();
    const std::vector<std::optional<Bounds>>& boneBounds = _mesh->BoneBounds();
    std::optional<Bounds> all;
    _palette.resize(bindPoses.size());
    for (std::size_t i = 0; i < bindPoses.size(); ++i) {
        const SceneObject* bone = BoneAt(i);
        // The bind pose takes a vertex from the mesh into the bone's space, and the bone's present
        // transform takes it on to the world.
        _palette[i] = bone ? bone->LocalToWorld() * bindPoses[i] : Owner().LocalToWorld();
        if (boneBounds[i]) {
            // A bone's bounds are in its own space and cannot be placed without it, so a missing
            // bone counts with the whole mesh's bounds instead.
            const Bounds part = bone ? boneBounds[i]->Transformed(bone->LocalToWorld())
                                     : _mesh->LocalBounds().Transformed(_palette[i]);
            // Starts from the first part, since growing a default box could take in space that no
            // bone covers.
            all = all.value_or(part);
            all->Encapsulate(part);
        }
    }
    _bounds = all.value_or(Bounds{Owner().Position()});
}

} // namespace Vesk
