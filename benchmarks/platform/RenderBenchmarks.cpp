/*
 * Compares a frame of 1,000 lit cubes drawn by the renderer with a bare GL loop that draws the
 * same cubes. Both start from BuildWall, and the loop reuses the GL state that the renderer's
 * frame left behind, so nothing may bind another program or mesh in between. Comparing the
 * pictures before and after shows that both did the same work.
 */
#include "platform/base/Error.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/scene/SceneObject.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"

#include <GLES3/gl3.h>

namespace Vesk::Benchmarks {
namespace {

constexpr int kColumns = 40;
constexpr int kMeshCount = 1000;

// Lit cubes side by side, all in view, with one frame drawn. Gives where each stands.
std::vector<Matrix4> BuildWall(BenchmarkApp& app) {
    SceneObject::Create("Camera").Add<Camera>();
    SceneObject::Create("Sun").Add<Light>().SetType(LightType::Directional);
    std::vector<Matrix4> poses;
    for (int i = 0; i < kMeshCount; ++i) {
        SceneObject& cube = SceneObject::Create("Cube");
        // Cubes stand 1.5 apart, in 25 rows of 40: the first at (-30, -18, 37.5), the last, with i
        // = 999, at (28.5, 18, 37.5).
        cube.SetPosition(Vector3(i % kColumns - 20, i / kColumns - 12, 25) * 1.5f);
        auto& renderer = cube.Add<MeshRenderer>();
        renderer.SetMesh(PrimitiveMesh(Primitive::Cube));
        renderer.SetSharedMaterial(Material::Default());
        poses.push_back(cube.LocalToWorld());
    }
    app.Step();
    // One draw call per cube, none culled or merged, or the plain loop would make a different
    // number of calls.
    if (Graphics::Statistics().drawCalls != kMeshCount) {
        throw Error("{} meshes were drawn", Graphics::Statistics().drawCalls);
    }
    return poses;
}

void RendererFrame(benchmark::State& state) {
    BenchmarkApp app(true);
    BuildWall(app);
    for (auto _ : state) {
        app.Step();
    }
}

// Draws with the program, mesh and target that the renderer's frame left bound.
void PlainLoopFrame(benchmark::State& state) {
    BenchmarkApp app(true);
    const std::vector<Matrix4> poses = BuildWall(app);
    const std::string expected = Graphics::ReadScreen().EncodePng();
    const auto indexCount = static_cast<GLsizei>(PrimitiveMesh(Primitive::Cube)->Indices().size());
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    const GLint model = glGetUniformLocation(program, "u_model");
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (const Matrix4& pose : poses) {
            glUniformMatrix4fv(model, 1, GL_FALSE, &pose[0].x);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        }
        // Waits until the GPU has finished, so that the wall time includes the drawing and not
        // just the queuing of commands.
        glFinish();
    }
    if (Graphics::ReadScreen().EncodePng() != expected) {
        throw Error("the plain loop drew another picture");
    }
}

VESK_COMPARISON("a frame of 1,000 meshes", RendererFrame, PlainLoopFrame, 1.25, Timing::Wall);

} // namespace
} // namespace Vesk::Benchmarks
