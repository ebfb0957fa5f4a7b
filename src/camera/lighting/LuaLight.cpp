/*
 * Lets scripts control the light on the same object by methods and by keys, and export or import
 * its values by name. OnCreate makes sure that there is a light, and Init takes hold of it. Most
 * entries then act on the light through _light, while SetColor and LookAt go through the
 * component, which adapts their arguments.
 */
#include "camera/lighting/LuaLight.h"

#include "host/binding/LuaBinding.h"

namespace Vesk {
namespace {

// Bind registers the last eight of these names; the first three, which concern the object's
// placement, are not among its keys.
constexpr std::string_view kProperties[] = {
    "localPosition", "localRotate", "localScale",  "cookieSize", "color",    "type",
    "shadowType",    "renderMode",  "cullingMask", "spotAngle",  "intensity"};

} // namespace

VESK_LUA_COMPONENT(LuaLight, LuaExport);
VESK_LUA_COMPONENT(LuaPointLight, LuaLight);

void LuaLight::Bind(LuaBinding<LuaLight>& bind) {
    auto light = bind.Through(&LuaLight::_light);
    bind.LuaName("__NativeLight");
    bind.Method("SetColor", &LuaLight::SetColor);
    light.Method("SetIntensity", &Light::SetIntensity);
    light.Method("SetShadowType", &Light::SetShadows);
    light.Method("SetCull", &Light::SetCullingMask);
    light.Method("SetLightType", &Light::SetType);
    light.Method("SetRange", &Light::SetRange);
    bind.Method("LookAt", &LuaLight::Lua_LookAt);

    light.Property("cookieSize", &Light::CookieSize, &Light::SetCookieSize);
    light.Property("color", &Light::GetColor, &Light::SetColor);
    // Takes a plain number in place of the enum: 2.0 becomes 2 and then the LightType with that
    // value.
    light.Property("type", &Light::Type, [](Light& self, double type) {
        self.SetType(static_cast<LightType>(Math::ToInt(type)));
    });
    light.Property("intensity", &Light::Intensity, &Light::SetIntensity);
    light.Property("shadowType", &Light::Shadows, &Light::SetShadows);
    light.Property("renderMode", &Light::RenderMode, &Light::SetRenderMode);
    // Given out as an int, so a 32-bit mask with its top bit set reads as a negative number.
    light.Read("cullingMask", [](Light& self) { return static_cast<int>(self.CullingMask()); });
    light.Write("cullingMask", &Light::SetCullingMask);
    light.Property("spotAngle", &Light::SpotAngle, &Light::SetSpotAngle);
}

void LuaLight::Init() {
    // The block is skipped once a light is held, so a later Init does not undo a new name.
    if (!_light) {
        _light = Owner().Get<Light>();
        Owner().SetName("light");
    }
}

LuaExport::Keys LuaLight::PropertyString() const {
    return kProperties;
}

std::string LuaLight::ExportProperty(Keys strProperty) {
    // A missing light gives an empty string, and the base class is not asked.
    if (!_light) {
        Log::Warning("LuaLight:ExportProperty can't find component Light....");
        return {};
    }
    return LuaExport::ExportProperty(strProperty);
}

void LuaLight::ImportProperty(int dwIndex) {
    if (!_light) {
        Log::Warning("LuaLight:can't find component Ligh....");
        return;
    }
    LuaExport::ImportProperty(dwIndex);
}

void LuaLight::OnCreate() {
    // The light is added before the base class's OnCreate, so that steps there can find it.
    Owner().GetOrAdd<Light>();
    LuaExport::OnCreate();
}

// Unlike a camera's, it does nothing when given a point.
void LuaLight::Lua_LookAt(ILuaState& lua, LuaObject* target) {
    // The third argument tells the two forms apart: a point's last coordinate lies there, while a
    // lone target leaves it empty.
    if (target != nullptr && lua.IsNoneOrNil(kFirstArgument + 2)) {
        Owner().LookAt(target->Owner().Position());
    }
}

} // namespace Vesk
