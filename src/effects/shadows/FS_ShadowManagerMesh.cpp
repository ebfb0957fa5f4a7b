/*
 * Gathers shadow quads and draws them as one mesh. Registering only queues a quad; a build gives
 * the renderer the other of two meshes, writes the queue into it and empties the queue. A shadow
 * in a dynamic batch therefore has to register again for every build, and so do those of a static
 * batch before it is recreated.
 */
#include "effects/shadows/FS_ShadowManagerMesh.h"

#include "platform/base/Log.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// With four corners to a quad, 16250 shadows would make 65000 vertices. Reaching the limit is
// already too many, so 16249 is the most that a batch draws.
constexpr int kShadowLimit = 16250;

} // namespace

VESK_COMPONENT(FS_ShadowManagerMesh, Component);

void FS_ShadowManagerMesh::registerGeometry(const FS_ShadowSimple& s) {
    // A mismatch is only logged: the quad still joins and is drawn with the batch's material.
    if (s.shadowMaterial != shadowMaterial) {
        Log::Error("Shadow did not have the same material");
    }
    shadows.push_back(s.Quad());
}

// A dynamic batch too, or its first build would hold the shadows of two frames.
void FS_ShadowManagerMesh::OnStart() {
    CreateGeometry();
}

void FS_ShadowManagerMesh::OnAfterFrame() {
    if (!isStatic) {
        CreateGeometry();
    }
}

void FS_ShadowManagerMesh::CreateGeometry() {
    numShadows = static_cast<int>(shadows.size());
    Mesh& mesh = NextMesh();
    if (numShadows >= kShadowLimit) {
        Log::Error("Too many shadows. limit is {}", kShadowLimit);
        // The whole batch is dropped and not just the excess, so Fill leaves an empty mesh.
        shadows.clear();
    }
    Fill(mesh);
    shadows.clear();
}

Mesh& FS_ShadowManagerMesh::NextMesh() {
    pingPong = !pingPong;
    // The flag serves as the index, so builds use mesh 1, then 0, then 1 again.
    std::shared_ptr<Mesh>& mesh = _meshes[pingPong];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->SetName("shadow mesh");
    }
    auto* renderer = Owner().Get<MeshRenderer>();
    if (renderer == nullptr) {
        renderer = &Owner().Add<MeshRenderer>();
        // The material is handed over only when the renderer is made, so changing shadowMaterial
        // later does not reach it.
        renderer->SetSharedMaterial(shadowMaterial);
        renderer->SetCastShadows(false);
    }
    renderer->SetMesh(mesh);
    return *mesh;
}

void FS_ShadowManagerMesh::Fill(Mesh& mesh) const {
    std::vector<Vector3>& positions = mesh.EditPositions();
    std::vector<Vector3>& normals = mesh.EditNormals();
    std::vector<Vector2>& uvs = mesh.EditUvs();
    std::vector<Color>& colors = mesh.EditColors();
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    for (const ShadowQuad& quad : shadows) {
        const Rect& area = quad.uvs;
        positions.insert(positions.end(), quad.corners.begin(), quad.corners.end());
        normals.insert(normals.end(), quad.corners.size(), quad.normal);
        colors.insert(colors.end(), quad.corners.size(), quad.color);
        // These four have to follow the order of the quad's corners. An area from (0.5, 0) to (1,
        // 0.5) gives (0.5, 0), (1, 0), (1, 0.5) and (0.5, 0.5).
        uvs.insert(uvs.end(),
                   {area.Min(), {area.XMax(), area.y}, area.Max(), {area.x, area.YMax()}});
    }
    mesh.SetQuadIndices(static_cast<int>(shadows.size()));
}

} // namespace Vesk
