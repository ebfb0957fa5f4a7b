#include "platform/render/lighting/Light.h"

#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

std::vector<Light*> running;

} // namespace

VESK_ENUM_NAMES(LightType, Spot, Directional, Point, Area)
VESK_ENUM_NAMES(ShadowType, None, Hard, Soft)
VESK_ENUM_NAMES(LightRenderMode, Auto, Pixel, Vertex)

VESK_COMPONENT(Light, Component);

void Light::Describe(Fields<Light>& fields) {
    fields.Add("type", &Light::_type);
    fields.Add("color", &Light::_color);
    fields.Add("intensity", &Light::_intensity);
    fields.Add("range", &Light::_range);
    fields.Add("spotAngle", &Light::_spotAngle);
    fields.Add("cookieSize", &Light::_cookieSize);
    fields.Add("cullingMask", &Light::_cullingMask);
    fields.Add("shadows", &Light::_shadows);
    fields.Add("shadowStrength", &Light::_shadowStrength);
    fields.Add("renderMode", &Light::_renderMode);
}

std::span<Light* const> Light::All() {
    return running;
}

void Light::OnEnable() {
    running.push_back(this);
}

void Light::OnDisable() {
    std::erase(running, this);
}

} // namespace Vesk
