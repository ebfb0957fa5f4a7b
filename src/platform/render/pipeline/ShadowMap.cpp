/*
 * Draws the depth of shadow casters, seen along a light's direction, into a square texture, and
 * fills in the view's shadow values for the passes that read it. Draw fits a sphere around the
 * part of the camera's view that gets shadows, turns it into an orthographic projection, gathers
 * the casters inside that, and renders them through the painter. If there are none it returns
 * false before it binds anything or touches the view. Texture and framebuffer are set up on first
 * use and then kept.
 */
#include "platform/render/pipeline/ShadowMap.h"

#include "platform/base/Quality.h"
#include "platform/render/Camera.h"
#include "platform/render/gpu/Gpu.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/SceneObject.h"

#include <GLES3/gl3.h>

namespace Vesk {
namespace {

// Texels along each side; the storage, the viewport and the texel size in world units all derive
// from it.
constexpr int kSize = 2048;
// How far towards the light casters may stand from the shadowed region.
constexpr float kCasterReach = 100;
// Receivers are lifted by this many texels, or they would shade themselves.
constexpr float kNormalOffset = 1.5f;

struct Sphere {
    Vector3 center;
    float radius;
};

// A sphere keeps its size as the camera turns, so shadow edges do not crawl.
Sphere AroundView(const Camera& camera, float far) {
    // Kept at least 1 short of far, so the division below cannot be by zero.
    const float near = std::min(camera.NearClip(), far - 1);
    const float nearCorner = Math::SquaredLength(camera.HalfSizeAt(near));
    const float farCorner = Math::SquaredLength(camera.HalfSizeAt(far));
    // The point on the view's axis that is equally far from the near and far corners. With near 1,
    // far 9 and squared corner distances 0.5 and 40.5 it lies 7.5 ahead, with a radius of about
    // 6.54. In a wide view it would fall beyond far, so it stops there, and the far corners alone
    // set the radius.
    const float ahead = std::min((near + far + (farCorner - nearCorner) / (far - near)) / 2, far);
    return {camera.Owner().Position() + camera.Owner().Forward() * ahead,
            std::sqrt(farCorner + (far - ahead) * (far - ahead))};
}

Matrix4 LightViewProjection(const Light& light, Sphere region, float texel) {
    // Rotation only: the light's position has no effect on the result.
    const Matrix4 view = Math::ComposeInverse(Math::kZero, light.Owner().Rotation(), Math::kOne);
    // Moved in whole texels, for the same reason.
    const Vector3 center = glm::round(Math::TransformPoint(view, region.center) / texel) * texel;
    const Vector3 low = center - region.radius;
    const Vector3 high = center + region.radius;
    // The near side is drawn back towards the light, so that casters outside the sphere can still
    // throw shadows into it.
    return Math::Orthographic(low.x, high.x, low.y, high.y, low.z - kCasterReach, high.z) * view;
}

} // namespace

bool ShadowMap::Draw(const Camera& camera, const Light& light, Painter& painter,
                     ViewUniforms& view) {
    const float distance = Quality::Settings().shadowDistance;
    const Sphere region = AroundView(camera, std::min(distance, camera.FarClip()));
    const float texel = 2 * region.radius / kSize;
    const Matrix4 viewProjection = LightViewProjection(light, region, texel);
    GatherCasters(camera, light, viewProjection);
    if (_list.IsEmpty()) {
        return false;
    }

    // Must come before the clear and BeginShadows, as both work on whatever framebuffer is bound.
    BindForDrawing();
    Gpu::Clear(std::nullopt, true);
    painter.BeginShadows(kSize, {.viewProjection = viewProjection});
    _list.Sort();
    _list.DrawRest(painter);

    // Halves and shifts, so that clip coordinates from -1 to 1 become 0 to 1, for the lookup in
    // the texture and for the depth compared with it.
    const Matrix4 clipToMap = Math::Compose(Vector3(0.5f), Math::kIdentity, Vector3(0.5f));
    view.shadowMatrix = clipToMap * viewProjection;
    view.shadowDistance = distance;
    view.shadowStrength = Math::Clamp01(light.ShadowStrength());
    view.shadowTexel = 1.0f / kSize;
    // In world units, so it grows with the region: a texel of 0.05 gives 0.075.
    view.shadowNormalOffset = texel * kNormalOffset;
    return true;
}

void ShadowMap::GatherCasters(const Camera& camera, const Light& light,
                              const Matrix4& viewProjection) {
    const Frustum frustum = Frustum::FromMatrix(viewProjection);
    // A caster's layer has to be in both masks, the camera's and the light's.
    const LayerMask layers = camera.CullingMask() & light.CullingMask();
    _casters.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (renderer->CastsShadows() && (layers & MaskOf(renderer->Owner().Layer())) != 0 &&
            HasShadowCastingMaterial(*renderer) && frustum.Intersects(renderer->WorldBounds())) {
            renderer->MarkSeen();
            _casters.push_back({.renderer = renderer, .geometry = renderer->GeometryFor(camera)});
        }
    }
    _list.Clear();
    // A loop of its own, because the list's items point into _casters: adding them while it still
    // grows could move the objects and leave those pointers dangling.
    for (const DrawObject& caster : _casters) {
        _list.AddShadowCaster(caster);
    }
}

void ShadowMap::BindForDrawing() {
    // Asked before Id is called, since that call brings the texture into being.
    const bool isNew = !_texture.Exists();
    Gpu::BindFramebuffer(_framebuffer.Id());
    Gpu::BindTexture(Gpu::kShadowUnit, _texture.Id());
    if (!isNew) {
        return;
    }
    Gpu::SelectTextureUnit(Gpu::kShadowUnit);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kSize, kSize);
    // With comparison on, linear filtering can blend the results of neighbouring comparisons,
    // which softens shadow edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(),
                           0);
    const GLenum noColor = GL_NONE;
    // Only depth is attached, so colour output is turned off. The framebuffer remembers this,
    // which is why later calls can return early.
    glDrawBuffers(1, &noColor);
}

} // namespace Vesk
