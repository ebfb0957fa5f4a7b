#include "platform/render/lighting/Light.h"

#include "platform/scene/Declare.h"

namespace Vesk {
namespace {

// In the order that they began to run. One that stops leaves a hole, which the next read closes, so
// that the lights of a crowd stop in as little time as they took to start.
std::vector<Light*> running;
std::size_t holes = 0;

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
    CloseHoles();
    return running;
}

void Light::CloseHoles() {
    if (holes == 0) {
        return;
    }
    std::erase(running, nullptr);
    for (std::size_t slot = 0; slot < running.size(); ++slot) {
        running[slot]->_runningSlot = slot;
    }
    holes = 0;
}

void Light::OnEnable() {
    // Where nothing reads the list, lights that start and stop by turns must not fill it.
    if (2 * holes > running.size()) {
        CloseHoles();
    }
    _runningSlot = running.size();
    running.push_back(this);
}

void Light::OnDisable() {
    running[_runningSlot] = nullptr;
    ++holes;
}

} // namespace Vesk
