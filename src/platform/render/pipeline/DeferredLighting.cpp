/*
 * Draws lit opaque surfaces into four textures, adds local lights to the colour one by one, and
 * later lays the result into the camera's target. Draw binds a framebuffer that holds all four
 * textures, then a second one that shares only the colour, so that the lights can read the other
 * three while they add to it. Compose reads what Draw left in the textures and uses a material
 * that Draw creates, so Draw has to come first. Textures and framebuffers are kept between frames
 * and made anew only when the size changes.
 */
#include "platform/render/pipeline/DeferredLighting.h"

#include "platform/render/gpu/Gpu.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/materials/Material.h"
#include "platform/render/meshes/PrimitiveMesh.h"

#include <GLES3/gl3.h>

namespace Vesk {
namespace {

using enum ProgramVariant::Feature;

// In the order of the attachments: the first three are colours, and depth must stay last, as
// kDepthTarget also serves as the number of colour targets.
constexpr std::array<GLenum, 4> kTargetFormats = {GL_RGBA8, GL_RGBA8, GL_RGBA8,
                                                  GL_DEPTH_COMPONENT24};
constexpr int kDepthTarget = 3;
constexpr float kNearestW = 1e-4f; // nearer than this to the eye's plane counts as behind it

const PropertyId kClipToWorld("_ClipToWorld");
const PropertyId kLayers("_Layers");
constexpr int kLayersPerHalf = 16; // each exact in a float
constexpr LayerMask kLowHalf = 0xFFFF;

// In clip space after the division by w; the default is the whole view.
struct ClipRect {
    Vector2 low{-1};
    Vector2 high{1};
};

// Where on the view a light may reach: all of it, but for a point or spot light that lies wholly
// ahead of the eye. None where it misses the view.
std::optional<ClipRect> ReachOf(const LightUniforms& light, const Matrix4& viewProjection) {
    const bool isDirectional = light.position.w == 0;
    // color.w holds one over the squared range, so 0.04 means a range of 5. Zero or less, or NaN,
    // gives no usable range, and the light covers the whole view.
    if (isDirectional || !(light.color.w > 0)) {
        return ClipRect{};
    }
    const Vector3 center(light.position);
    const float range = 1 / std::sqrt(light.color.w);
    // Starts inside out, so that the first corner sets both ends.
    ClipRect rect{Vector2(Math::kInfinity), Vector2(-Math::kInfinity)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the signs: corner 5, binary 101, is (1, -1, 1). The
        // cube encloses the sphere of the light's range, so its outline on the view does too.
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector4 clip = viewProjection * Vector4(center + side * range, 1);
        // Dividing by a w that is zero or negative would throw the corner to the wrong side, so
        // one such corner gives up the bounds for the whole view.
        if (!(clip.w > kNearestW)) {
            return ClipRect{};
        }
        const Vector2 point = Vector2(clip) / clip.w;
        rect.low = glm::min(rect.low, point);
        rect.high = glm::max(rect.high, point);
    }
    rect.low = glm::max(rect.low, Vector2(-1));
    rect.high = glm::min(rect.high, Vector2(1));
    // A rectangle outside the view turns inside out when clamped: x from 1.2 to 1.5 becomes 1.2 to
    // 1.
    if (rect.low.x >= rect.high.x || rect.low.y >= rect.high.y) {
        return std::nullopt;
    }
    return rect;
}

// Takes the quad that is 1 across to the rectangle.
Matrix4 Over(const ClipRect& rect) {
    const Vector2 center = (rect.low + rect.high) / 2.0f;
    // The size is the scale itself, because the quad is 1 across: the whole view, -1 to 1, scales
    // it by 2.
    return Math::Compose({center, 0}, Math::kIdentity, {rect.high - rect.low, 1});
}

} // namespace

DeferredLighting::DeferredLighting()
    : _targets{GpuObject(GpuObject::Kind::Texture), GpuObject(GpuObject::Kind::Texture),
               GpuObject(GpuObject::Kind::Texture), GpuObject(GpuObject::Kind::Texture)} {
    // Set once, since DrawLights draws a single light at a time and replaces only the first entry.
    _light.lightCount = 1;
}

DeferredLighting::~DeferredLighting() = default;

void DeferredLighting::Draw(DrawList& surfaces, std::span<const ViewLighting::LocalLight> lights,
                            const ViewUniforms& view, unsigned features, PixelRect area,
                            Painter& painter) {
    if (!_lightMaterial) {
        _lightMaterial = Material::Create("Deferred/Light");
        _composeMaterial = Material::Create("Deferred/Compose");
    }
    BindForDrawing(area.width, area.height);
    // The targets are as large as the area and start at 0, so the area's own position plays no
    // part here.
    painter.BeginOnBound({0, 0, _width, _height}, view, features | kDeferred);
    Gpu::Clear(Color::kClear, true);
    // Drawn in the order the list is in; sorting it is up to the caller.
    surfaces.DrawRest(painter);
    DrawLights(lights, view, painter);
}

void DeferredLighting::Compose(Painter& painter) {
    BindForReading(0);
    painter.DrawOverViewport(*_composeMaterial);
}

void DeferredLighting::BindForDrawing(int width, int height) {
    if (!_surfaces.Exists() || width != _width || height != _height) {
        _width = width;
        _height = height;
        Allocate();
    }
    Gpu::BindFramebuffer(_surfaces.Id());
}

void DeferredLighting::Allocate() {
    // glTexStorage2D fixes a texture's size for good, so a new size needs new textures, and new
    // framebuffers to attach them to.
    for (GpuObject* object : {&_surfaces, &_picture}) {
        object->Reset();
    }
    Gpu::BindFramebuffer(_surfaces.Id());
    for (int target = 0; target < kTargetCount; ++target) {
        GpuObject& texture = _targets[target];
        texture.Reset();
        Gpu::BindTexture(Gpu::kSurfaceUnit + target, texture.Id());
        // The glTex calls below act on the texture of the active unit, so it is selected first.
        Gpu::SelectTextureUnit(Gpu::kSurfaceUnit + target);
        glTexStorage2D(GL_TEXTURE_2D, 1, kTargetFormats[target], _width, _height);
        // In GLES 3 a depth texture that is read without comparison has to use nearest filtering,
        // or it counts as incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        const GLenum attachment =
            target == kDepthTarget ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0 + target;
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Id(), 0);
    }
    constexpr std::array<GLenum, kDepthTarget> kColors = {
        GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1, GL_COLOR_ATTACHMENT2};
    // A new framebuffer writes only to its first colour attachment; without this the other two
    // would stay empty. The setting belongs to the framebuffer, so it is made once, while
    // _surfaces is bound.
    glDrawBuffers(kColors.size(), kColors.data());
    Gpu::BindFramebuffer(_picture.Id());
    // The same texture that the surfaces are drawn into, so the lights add to their colour without
    // a copy. With no depth attached, the depth texture is free to be read.
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           _targets[0].Id(), 0);
}

// Reading a texture while drawing into it is undefined in GL, hence the first target: lights start
// at 1, Compose at 0.
void DeferredLighting::BindForReading(int firstTarget) {
    for (int target = firstTarget; target < kTargetCount; ++target) {
        Gpu::BindTexture(Gpu::kSurfaceUnit + target, _targets[target].Id());
    }
}

// Added to the colour, which is then no longer drawn with depth.
void DeferredLighting::DrawLights(std::span<const ViewLighting::LocalLight> lights,
                                  const ViewUniforms& view, Painter& painter) {
    if (lights.empty()) {
        return;
    }
    Gpu::BindFramebuffer(_picture.Id());
    // Begins again because the framebuffer has changed, and without kDeferred, as these draws fill
    // no surfaces.
    painter.BeginOnBound({0, 0, _width, _height}, view, 0);
    BindForReading(1); // not the colour that they are added to
    _lightMaterial->SetMatrix(kClipToWorld, Math::Inverse(view.viewProjection));
    for (const ViewLighting::LocalLight& light : lights) {
        if (const std::optional<ClipRect> reach = ReachOf(light.uniforms, view.viewProjection)) {
            const LayerMask mask = light.light->CullingMask();
            // The mask travels as two floats: 0x00030001 becomes 1 and 3.
            _lightMaterial->SetVector(kLayers, {static_cast<float>(mask & kLowHalf),
                                                static_cast<float>(mask >> kLayersPerHalf), 0, 0});
            _light.lights[0] = light.uniforms;
            const Geometry square{PrimitiveMesh(Primitive::Quad).get(), Over(*reach)};
            // The painter issues the GL call before it returns, so the material, _light and the
            // local square can be reused for the next light.
            painter.Draw({&square, SubMeshRange(square, 0), _lightMaterial.get(), &_light});
        }
    }
}

} // namespace Vesk
