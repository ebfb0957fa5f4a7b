/*
 * Picks the lights that matter to one camera and turns them, with the ambient light and fog, into
 * the values that drawing reads. Gather runs first for each view: it drops lights that cannot
 * show, sets the brightest directional one aside as `_sun` and leaves the rest in `_others`.
 * ShadowLight, Describe and For only read what it left, so their answers hold for that camera
 * until the next Gather. Both members point at lights they do not own.
 */
#include "platform/render/pipeline/ViewLighting.h"

#include "platform/base/Quality.h"
#include "platform/render/Camera.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/textures/Texture2D.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <numbers>

namespace Vesk {
namespace {

using enum ProgramVariant::Feature;

constexpr float kNoCone = -2; // a cosine below every direction's
constexpr float kNarrowestSpot = 1;
constexpr float kWidestSpot = 179;
constexpr float kShortestFog = 0.001f;

Vector3 Radiance(const Light& light) {
    return Vector3(light.GetColor().ToVector()) * light.Intensity();
}

// One number to compare lights by, for choosing the main light and for ranking the local ones.
float Brightness(const Light& light) {
    return light.GetColor().Luminance() * light.Intensity();
}

bool Reaches(const Light& light, const Frustum& frustum) {
    if (light.Type() == LightType::Directional) {
        return true;
    }
    // The box encloses the sphere of the light's range, so a light just outside the view may pass,
    // but none that reaches it is dropped. A range of 0 must fail here, since UniformsOf divides
    // by its square.
    return (light.Type() == LightType::Point || light.Type() == LightType::Spot) &&
           light.Range() > 0 &&
           frustum.Intersects({light.Owner().Position(), Vector3(light.Range())});
}

// The w of the position is 0 for a direction and 1 for a place. The w of the colour is one over
// the squared range, and 0 for a directional light, which therefore never fades with distance.
LightUniforms UniformsOf(const Light& light) {
    const SceneObject& object = light.Owner();
    if (light.Type() == LightType::Directional) {
        return {{-object.Forward(), 0}, {Radiance(light), 0}, {0, 0, 0, kNoCone}};
    }
    // The widest angle keeps half the opening below 90 degrees, so a spot's cosine stays above
    // zero. An angle of 60 gives cos 30, about 0.87.
    const float opening = Math::Clamp(light.SpotAngle(), kNarrowestSpot, kWidestSpot);
    const float cone =
        light.Type() == LightType::Spot ? std::cos(opening / 2 * Math::kDegreesToRadians) : kNoCone;
    return {{object.Position(), 1},
            {Radiance(light), 1 / (light.Range() * light.Range())},
            {object.Forward(), cone}};
}

// The first two factors are a slope and an offset over distance, the last two the exponential and
// squared exponential rates. Empty for a mode that is not listed, which Describe treats as no fog.
std::optional<Vector4> FogFactors(const RenderSettings& settings) {
    using std::numbers::log2e_v;
    const float density = std::max(settings.fogDensity, 0.0f);
    // Keeps the divisions below finite when the fog ends where it starts, or before.
    const float length =
        std::max(settings.fogEndDistance - settings.fogStartDistance, kShortestFog);
    switch (settings.fogMode) {
    case FogMode::Linear:
        // Gives 1 at the start distance and 0 at the end. From 10 to 60 the length is 50 and the
        // factors are -0.02 and 1.2: 1.2 - 0.2 = 1 at 10, and 1.2 - 1.2 = 0 at 60.
        return Vector4(-1 / length, settings.fogEndDistance / length, 0, 0);
    case FogMode::Exponential:
        // Multiplying by log2 e lets a power of two stand in for a power of e.
        return Vector4(0, 1, density * log2e_v<float>, 0);
    case FogMode::ExponentialSquared:
        return Vector4(0, 1, 0, density * density * log2e_v<float>);
    }
    return std::nullopt;
}

} // namespace

void ViewLighting::Gather(const Camera& camera, const Frustum& frustum) {
    _path = camera.ActualRenderPath();
    _sun = nullptr;
    _others.clear();
    for (const Light* light : Light::All()) {
        // Written as a negated comparison so that a brightness that is not a number is dropped as
        // well.
        if ((light->CullingMask() & camera.CullingMask()) == 0 || !(Brightness(*light) > 0) ||
            !Reaches(*light, frustum)) {
            continue;
        }
        _others.push_back({UniformsOf(*light), light, Brightness(*light)});
        // The strict comparison keeps the earlier of two equally bright lights.
        if (light->Type() == LightType::Directional &&
            (!_sun || Brightness(*light) > Brightness(*_sun))) {
            _sun = light;
        }
    }
    // The main light is known only after the loop, so it was added like the others and has to
    // leave here, or it would light objects twice. Further directional lights stay and compete as
    // local ones.
    std::erase_if(_others, [this](const LocalLight& other) { return other.light == _sun; });
}

const Light* ViewLighting::ShadowLight() const {
    const bool casts = _sun && _sun->Shadows() != ShadowType::None && _sun->ShadowStrength() > 0;
    return casts && _path != RenderPath::VertexLit && Quality::Settings().shadowDistance > 0
               ? _sun
               : nullptr;
}

// Without a main light the view's sun fields are left as they came, and without fog so are its fog
// fields.
unsigned ViewLighting::Describe(ViewUniforms& view) const {
    const RenderSettings& settings = RenderSettings::Current();
    view.ambient = Vector3(settings.ambientLight.ToVector()) * settings.ambientIntensity;
    if (_sun) {
        view.sunDirection = -_sun->Owner().Forward();
        view.sunColor = Radiance(*_sun);
    }
    const std::optional<Vector4> fog = settings.fog ? FogFactors(settings) : std::nullopt;
    if (!fog) {
        return 0;
    }
    view.fogColor = settings.fogColor;
    view.fogFactors = *fog;
    return kFog;
}

ObjectLighting ViewLighting::For(const Renderer& renderer, const Bounds& bounds) const {
    const int layer = renderer.Owner().Layer();
    ObjectLighting lighting;
    lighting.layer = layer;
    lighting.sunlit = _sun && (_sun->CullingMask() & MaskOf(layer)) != 0;
    if (lighting.sunlit && renderer.ReceivesShadows() && ShadowLight()) {
        // Assigned rather than added, so this has to come before the features below.
        lighting.features =
            _sun->Shadows() == ShadowType::Soft ? kShadows | kSoftShadows : kShadows;
    }

    const auto& lightmaps = RenderSettings::Current().lightmaps;
    const int lightmap = renderer.LightmapIndex();
    // A renderer may carry an index past the end of the present list, or one whose slot is empty;
    // either way it goes without a lightmap.
    if (lightmap >= 0 && lightmap < std::ssize(lightmaps) && lightmaps[lightmap]) {
        lighting.features |= kLightmap;
        lighting.lightmap = lightmaps[lightmap].get();
        lighting.lightmapTiling = renderer.LightmapTiling();
    }
    if (!_others.empty()) {
        ChooseLocalLights(layer, bounds, lighting);
    }
    return lighting;
}

// Keeps the strongest lights for one object in a fixed number of slots. The weights start at 0, so
// empty slots are the weakest and fill up first; after that a newcomer must beat the weakest light
// kept, and takes its slot.
void ViewLighting::ChooseLocalLights(int layer, const Bounds& bounds,
                                     ObjectLighting& lighting) const {
    std::array<float, kMaxLightsPerObject> weights{};
    bool perPixel = false;
    for (const LocalLight& other : _others) {
        if ((other.light->CullingMask() & MaskOf(layer)) == 0) {
            continue;
        }
        // Measured from the nearest point of the object's bounds, so a large object counts as near
        // when one end is. With a range of 10 and a distance of 5, reach is 1 - 25 * 0.01 = 0.75,
        // and a brightness of 2 weighs 1.5. Beyond the range it turns negative and the light is
        // skipped.
        const Vector3 place(other.uniforms.position);
        const float reach =
            1 - Math::SquaredDistance(bounds.ClosestPoint(place), place) * other.uniforms.color.w;
        const auto weakest = std::ranges::min_element(weights);
        if (!(other.brightness * reach > *weakest)) {
            continue;
        }
        *weakest = other.brightness * reach;
        lighting.lights[weakest - weights.begin()] = other.uniforms;
        lighting.lightCount = std::min(lighting.lightCount + 1, kMaxLightsPerObject);
        const LightRenderMode mode = other.light->RenderMode();
        // The main light is the first of those that the quality level allows.
        perPixel |= mode == LightRenderMode::Pixel ||
                    (mode == LightRenderMode::Auto && Quality::Settings().pixelLightCount > 1);
    }
    // The vertex-lit path overrules what the lights ask for. Otherwise a single per-pixel light
    // switches the object's whole set to per-pixel lighting.
    perPixel &= _path != RenderPath::VertexLit;
    if (lighting.lightCount > 0) {
        lighting.features |= perPixel ? kPixelLights : kVertexLights;
    }
}

} // namespace Vesk
