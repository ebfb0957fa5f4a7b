#pragma once

#include "platform/render/meshes/PrimitiveMesh.h"
#include "platform/render/renderers/Renderer.h"

#include <optional>

namespace Vesk {

// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    // The mesh may be shared with other renderers, and may change while it is set.
    const std::shared_ptr<Mesh>& GetMesh() const;
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // Draws these sub-meshes of a mesh in world space instead, until it gets another mesh. From
    // then on it stays put when its object moves.
    void JoinBatch(std::shared_ptr<Mesh> batch, std::vector<int> subMeshes);
    bool IsBatched() const { return _batch != nullptr; }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    // What the bounds were worked out from.
    struct BoundsSource {
        std::uint32_t pose;
        std::uint64_t shape;

        bool operator==(const BoundsSource&) const = default;
    };

    std::shared_ptr<Mesh> _mesh;
    std::optional<Primitive> _primitive;

    std::shared_ptr<Mesh> _batch;
    std::vector<int> _batchSubMeshes;
    mutable Bounds _bounds;
    mutable std::optional<BoundsSource> _boundsSource;
};

} // namespace Vesk
