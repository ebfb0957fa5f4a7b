#pragma once

#include "platform/render/renderers/Renderer.h"

#include <optional>

namespace Vesk {

// Draws a mesh that bones deform. Vertices whose bone is missing follow this object.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // One for each of the mesh's bind poses.
    const std::vector<Ref<SceneObject>>& Bones() const { return _bones; }
    void SetBones(std::vector<Ref<SceneObject>> bones);

    // How many bones a vertex needs at the least: 1, 2 or 4, or 0 for no preference. Every wish is
    // met, since all four are always blended.
    int BlendQuality() const { return _blendQuality; }
    void SetBlendQuality(int quality) { _blendQuality = quality; }

    // A plain mesh in the present pose. Placed at this object's position and rotation, with a
    // scale of 1, it covers this one.
    std::shared_ptr<Mesh> Bake() const;

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    bool IsSkinned() const;
    const SceneObject* BoneAt(std::size_t index) const;
    std::uint64_t PoseSignature() const;
    void UpdatePose() const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<Ref<SceneObject>> _bones;
    int _blendQuality = 0;

    mutable std::vector<Matrix4> _palette;
    mutable Bounds _bounds;
    mutable std::optional<std::uint64_t> _poseSignature;
};

} // namespace Vesk
