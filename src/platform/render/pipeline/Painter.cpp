/*
 * Turns draw items into GL calls for one view at a time. A Begin method stores the view's features
 * and uploads its uniforms; after that, Draw runs through the shader's passes, works out state and
 * program variant for each, sends what has changed and submits the indices. The current program
 * and the last bones sent are remembered to spare repeated uploads, and SetView forgets both.
 * Submit also keeps the statistics and flushes the driver when enough triangles have gathered.
 */
#include "platform/render/pipeline/Painter.h"

#include "platform/base/Clock.h"
#include "platform/render/gpu/Gpu.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/meshes/MeshCombiner.h"
#include "platform/render/textures/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Vesk {
namespace {

using enum ProgramVariant::Feature;

constexpr float kShadowDepthOffset = 2;
// Off by these, a texel centre is still far nearer to its pixel's centre than the driver's
// filter can tell: a unit's width over a few thousand pixels, and an offset.
constexpr float kScaleTolerance = 1e-6F;
constexpr float kOffsetTolerance = 1.0F / 1024;

// Takes -1 to 1 onto the area: with x 100 and width 200, -1 lands on 100 and 1 on 300. Depth
// passes through unchanged.
Matrix4 ClipToPixels(PixelRect area) {
    Matrix4 toPixels(1);
    toPixels[0][0] = area.width * 0.5F;
    toPixels[1][1] = area.height * 0.5F;
    toPixels[3][0] = area.x + area.width * 0.5F;
    toPixels[3][1] = area.y + area.height * 0.5F;
    return toPixels;
}

bool IsNear(float value, float wanted) {
    return Math::IsWithin(value, wanted, kScaleTolerance);
}

bool IsWhole(float value) {
    return Math::IsNearlyWhole(value, kOffsetTolerance);
}

// Whether each unit of x and y is one pixel, upright or mirrored, from a whole pixel, with
// neither depth nor perspective moving a point.
bool UnitsArePixels(const Matrix4& toPixels) {
    // Matrices are indexed by column, then row: [3][0] is the shift in x, and [0][3] is what x
    // adds to w.
    const bool upright = IsNear(std::abs(toPixels[0][0]), 1) && IsNear(toPixels[1][0], 0) &&
                         IsNear(toPixels[0][1], 0) && IsNear(std::abs(toPixels[1][1]), 1);
    const bool flat = IsNear(toPixels[2][0], 0) && IsNear(toPixels[2][1], 0);
    const bool orthographic = IsNear(toPixels[0][3], 0) && IsNear(toPixels[1][3], 0) &&
                              IsNear(toPixels[2][3], 0) && IsNear(toPixels[3][3], 1);
    return upright && flat && orthographic && IsWhole(toPixels[3][0]) && IsWhole(toPixels[3][1]);
}

CullMode Opposite(CullMode mode) {
    if (mode == CullMode::Off) {
        return mode;
    }
    return mode == CullMode::Back ? CullMode::Front : CullMode::Back;
}

// The program must be current already. Only the first lightCount lights are sent, so the rest of
// the array may hold anything.
void SendLighting(const ObjectLighting& lighting, Program& program) {
    program.SetLights(lighting.sunlit, std::span(lighting.lights).first(lighting.lightCount));
    program.SetLayer(lighting.layer);
    if (lighting.lightmap) {
        lighting.lightmap->Bind(Gpu::kLightmapUnit);
        program.SetLightmap(lighting.lightmapTiling, lighting.lightmap->MipBias());
    }
}

} // namespace

// Zero for a missing or undrawable mesh, so that loops over the count draw nothing.
int SubMeshCount(const Geometry& geometry) {
    if (!geometry.mesh || !geometry.mesh->IsDrawable()) {
        return 0;
    }
    return geometry.subMeshes.empty() ? geometry.mesh->SubMeshCount()
                                      : static_cast<int>(geometry.subMeshes.size());
}

// Needs a mesh. With subMeshes {4, 7}, number 1 is the mesh's own sub-mesh 7.
Mesh::Range SubMeshRange(const Geometry& geometry, int subMesh) {
    return geometry.mesh->SubMeshRange(geometry.subMeshes.empty() ? subMesh
                                                                  : geometry.subMeshes[subMesh]);
}

Painter::Painter() : _noMaterial(std::make_unique<Material>()) {
    // One triangle larger than the view: its long edge runs from (-1, 3) to (3, -1) and passes
    // through the corner (1, 1), so the whole square is covered without a seam.
    _coveringTriangle.EditPositions() = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}};
    _coveringTriangle.EditIndices() = {0, 1, 2};
}

Painter::~Painter() = default;

void Painter::Begin(RenderTexture& target, const ViewUniforms& view) {
    Begin(target, {0, 0, target.Width(), target.Height()}, view, 0);
}

void Painter::Begin(RenderTexture& target, PixelRect area, const ViewUniforms& view,
                    unsigned features) {
    target.BindForDrawing();
    _target = &target;
    SetView(area, view, features);
}

void Painter::BeginShadows(int size, const ViewUniforms& view) {
    BeginOnBound({0, 0, size, size}, view, kShadowCaster);
}

void Painter::BeginOnBound(PixelRect area, const ViewUniforms& view, unsigned features) {
    // No target of an earlier Begin may stay behind, because it is passed on to the program with
    // each new selection.
    _target = nullptr;
    SetView(area, view, features);
}

// The view is a copy, as its viewport and time are filled in here before it is uploaded.
void Painter::SetView(PixelRect area, ViewUniforms view, unsigned features) {
    view.viewport = Vector4(area.x, area.y, area.width, area.height);
    _worldToPixels = ClipToPixels(area) * view.viewProjection;
    view.time = Clock::Time();
    Gpu::SetViewport(area);
    // This also binds the buffer to the general GL_UNIFORM_BUFFER point, which is the one
    // glBufferData writes to.
    glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, _viewBuffer.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
    _viewFeatures = features;
    // Forces the first draw to set up its program again, since the target may differ, and to send
    // its bones again, since the same address may hold a new pose.
    _selection = {};
    _sentBones = nullptr;
}

void Painter::Draw(const DrawItem& item) {
    const Material& material = item.material ? *item.material : *_noMaterial;
    Shader* shader = material.GetShader().get();
    // The fallback steps in both for a missing shader and for a variant that yields no program.
    if (!shader || !DrawPasses(item, *shader, material)) {
        DrawPasses(item, *Shader::Fallback(), *_noMaterial);
    }
}

void Painter::DrawPlain(const Geometry& geometry, Material& material) {
    for (int subMesh = 0; subMesh < SubMeshCount(geometry); ++subMesh) {
        Draw({&geometry, SubMeshRange(geometry, subMesh), &material});
    }
}

void Painter::DrawOverViewport(Material& material, const Matrix4& model) {
    DrawPlain({&_coveringTriangle, model}, material);
}

bool Painter::DrawPasses(const DrawItem& item, Shader& shader, const Material& material) {
    const std::vector<ShaderPass>& passes = shader.Definition().passes;
    const auto count = static_cast<unsigned>(passes.size());
    // Shadows use the last pass alone: of three passes, number 2. With no passes the subtraction
    // wraps to the largest unsigned value, so the loop still ends at once.
    for (unsigned pass = _viewFeatures & kShadowCaster ? count - 1 : 0; pass < count; ++pass) {
        const RenderState state = StateFor(item, passes[pass], material);
        const ProgramVariant variant{pass, FeaturesFor(item, passes[pass], state.blend),
                                     material.Switches()};
        const Selection selection{&shader, variant.Key(), material.Stamp()};
        // Use is skipped while shader, variant and material stamp all stay the same, as in a run
        // of objects sorted by material.
        if (selection != _selection) {
            Program* program = shader.ProgramFor(variant);
            if (!program) {
                return false;
            }
            program->Use(material, _target);
            _program = program;
            // Stored only once a program was found, so that _selection and _program keep
            // describing the same one.
            _selection = selection;
        }
        // Sent for each item, as the selection says nothing of its lights.
        if (item.lighting && passes[pass].lit) {
            SendLighting(*item.lighting, *_program);
        }
        Gpu::SetState(state);
        // Decided anew for each draw, because it depends on the object's transform, which the
        // selection does not cover either.
        Gpu::SampleNearestOn(
            SamplesNearest(item, material) ? _program->UnitOf(PropertyId::MainTexture()) : -1);
        Submit(item, *_program);
    }
    return true;
}

RenderState Painter::StateFor(const DrawItem& item, const ShaderPass& pass,
                              const Material& material) const {
    RenderState state = pass.state;
    if (material.IsDoubleSided()) {
        state.cull = CullMode::Off;
    } else if (Mirrors(item.geometry->transform)) {
        // A mirroring transform reverses the winding of the triangles, so the other side has to be
        // culled to keep the same faces visible.
        state.cull = Opposite(state.cull);
    }
    if (_viewFeatures & kShadowCaster) {
        // Starts from a fresh state: of the pass's own settings only culling carries over, so its
        // blending does not reach the shadow map.
        return {.cull = state.cull, .depthOffset = kShadowDepthOffset};
    }
    if (material.IsFading() && state.blend == BlendMode::Off) {
        state.blend = BlendMode::Alpha;
    }
    return state;
}

// The blend mode is the one StateFor settled on, so a fading material gets kBlended even if its
// pass does not blend.
unsigned Painter::FeaturesFor(const DrawItem& item, const ShaderPass& pass, BlendMode blend) const {
    unsigned features = pass.fog ? _viewFeatures : _viewFeatures & ~kFog;
    if (item.lighting && pass.lit) {
        features |= item.lighting->features;
        if (features & kDeferred) {
            // The deferred path adds local lights afterwards; left in here, they would count
            // twice. This must follow the line that brings in the object's features.
            features &= ~(kPixelLights | kVertexLights);
        }
    }
    if (!pass.lit) {
        // An unlit pass has no part in filling the deferred surfaces, whatever the view asks for.
        features &= ~kDeferred;
    }
    if (!item.geometry->bones.empty()) {
        features |= kSkinned;
    }
    if (blend != BlendMode::Off) {
        features |= kBlended;
    }
    return features;
}

// Where the main texture's texels lie on whole pixels, its nearest texel is what any filter gives.
bool Painter::SamplesNearest(const DrawItem& item, const Material& material) const {
    const PropertyId main = PropertyId::MainTexture();
    return material.HasTexelsOnUnits() && !(_viewFeatures & kShadowCaster) &&
           item.geometry->bones.empty() && material.TextureScale(main) == Vector2(1) &&
           material.TextureOffset(main) == Vector2(0) &&
           UnitsArePixels(_worldToPixels * item.geometry->transform);
}

void Painter::Submit(const DrawItem& item, Program& program) {
    const Geometry& geometry = *item.geometry;
    // Skinned meshes get their bone matrices instead of the model matrix.
    if (geometry.bones.empty()) {
        program.SetModel(geometry.transform);
    } else {
        SendBones(geometry.bones);
    }
    if (item.projector) {
        program.SetProjector(*item.projector);
    }
    geometry.mesh->Bind();
    const bool triangles = geometry.mesh->GetTopology() == Topology::Triangles;
    // With an index buffer bound, the last argument is an offset in bytes: index 300 becomes 1200,
    // at four bytes each. Mesh::Index must stay the size of GL_UNSIGNED_INT.
    glDrawElements(triangles ? GL_TRIANGLES : GL_LINES, item.range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(item.range.first * sizeof(Mesh::Index)));

    // 36 indices make 12 triangles; lines add none, so they never bring a flush closer.
    const int drawnTriangles = triangles ? item.range.count / 3 : 0;
    ++statistics.drawCalls;
    statistics.shadowDrawCalls += (_viewFeatures & kShadowCaster) != 0;
    statistics.triangles += drawnTriangles;
    HandOverIfDue(drawnTriangles);
}

void Painter::HandOverEvery(int triangles) {
    _handOverEvery = triangles;
    _trianglesHeld = 0;
}

void Painter::HandOverIfDue(int triangles) {
    _trianglesHeld += triangles;
    // Tested after the draw, so one large mesh can overshoot. With a limit of 1000, 900 held and
    // 150 more trigger a flush, and counting restarts at 0, not at 50.
    if (_handOverEvery > 0 && _trianglesHeld >= _handOverEvery) {
        HandOver();
        ++statistics.handOvers;
    }
}

void Painter::HandOver() {
    // Starts the driver on the work without waiting for it to finish.
    glFlush();
    _trianglesHeld = 0;
}

// Always the whole block: a vertex may name any bone, if only with no weight.
void Painter::SendBones(std::span<const Matrix4> bones) {
    // Compares addresses, not contents: the passes of one object share a single upload, and a pose
    // must not change in place until the next Begin.
    if (std::exchange(_sentBones, bones.data()) == bones.data()) {
        return;
    }
    // Kept between calls, so entries past this skeleton's bones hold older matrices. There must be
    // no more than kMaxBones bones, since the copy has no limit of its own.
    static std::array<Matrix4, Mesh::kMaxBones> block{};
    std::ranges::copy(bones, block.begin());
    glBindBufferBase(GL_UNIFORM_BUFFER, kBonesBlockBinding, _bonesBuffer.Id());
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, block.data(), GL_STREAM_DRAW);
}

} // namespace Vesk
