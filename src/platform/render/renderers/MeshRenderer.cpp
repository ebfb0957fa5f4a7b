/*
 * Supplies a mesh, a built-in primitive or a share of a batch for drawing, and caches its world
 * bounds. A batch overrides the primitive, which overrides the plain mesh; SetMesh clears both so
 * that the new mesh takes effect.
 */
#include "platform/render/renderers/MeshRenderer.h"

#include "platform/render/meshes/Mesh.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_ENUM_NAMES(Primitive, Sphere, Capsule, Cylinder, Cube, Plane, Quad)

VESK_COMPONENT(MeshRenderer, Renderer);

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("mesh", &MeshRenderer::_mesh);
    fields.Add("primitive", &MeshRenderer::_primitive);
}

const std::shared_ptr<Mesh>& MeshRenderer::GetMesh() const {
    return _primitive ? PrimitiveMesh(*_primitive) : _mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _primitive.reset();
    _batch.reset();
    // Without this, a new mesh whose shape version equalled the old one's would keep the old
    // bounds.
    _boundsSource.reset();
}

void MeshRenderer::JoinBatch(std::shared_ptr<Mesh> batch, std::vector<int> subMeshes) {
    // Must come before `_batch` is set, since WorldBounds then returns `_bounds` as stored. This
    // freezes the bounds at the present pose.
    _bounds = WorldBounds();
    _batch = std::move(batch);
    _batchSubMeshes = std::move(subMeshes);
}

Bounds MeshRenderer::WorldBounds() const {
    if (_batch) {
        return _bounds;
    }
    const Mesh* mesh = GetMesh().get();
    if (!mesh) {
        return {Owner().Position()};
    }
    const BoundsSource source{Owner().PoseVersion(), mesh->ShapeVersion()};
    // An empty source never matches, so the first call always computes.
    if (source != _boundsSource) {
        _bounds = mesh->LocalBounds().Transformed(Owner().LocalToWorld());
        _boundsSource = source;
    }
    return _bounds;
}

Geometry MeshRenderer::GeometryFor(const Camera&) {
    if (_batch) {
        // The transform stays the identity, as the batch's vertices are already in the world.
        return {.mesh = _batch.get(), .subMeshes = _batchSubMeshes};
    }
    return {GetMesh().get(), Owner().LocalToWorld()};
}

} // namespace Vesk
