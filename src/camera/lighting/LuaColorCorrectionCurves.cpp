/*
 * Lets scripts read and write the colour curves effect on the same object, and export or import
 * its values by name. OnCreate makes sure that the effect exists and Init looks it up. The keys
 * then reach it through _curves, while export and import stop with a warning as long as there is
 * none.
 */
#include "camera/lighting/LuaColorCorrectionCurves.h"

#include "host/binding/LuaBinding.h"
#include "platform/render/effects/ColorCurvesEffect.h"

namespace Vesk {
namespace {

using Channel = ColorCurvesEffect::Channel;

// Bind does not read this list, so a new curve needs an entry in both.
constexpr std::string_view kProperties[] = {
    "saturation",      "redChannel",        "greenChannel",    "blueChannel",
    "depthRedChannel", "depthGreenChannel", "depthBlueChannel"};

// With the channel as a template argument the accessors need no capture, and each key gets its own
// pair.
template <Channel kChannel>
void BindCurve(auto& effect, std::string_view key) {
    effect.Read(key, [](ColorCurvesEffect& self) { return self.GetCurve(kChannel); });
    effect.Write(key, [](ColorCurvesEffect& self, Curve curve) {
        self.SetCurve(kChannel, std::move(curve));
    });
}

} // namespace

VESK_LUA_COMPONENT(LuaColorCorrectionCurves, LuaExport);

void LuaColorCorrectionCurves::Bind(LuaBinding<LuaColorCorrectionCurves>& bind) {
    auto effect = bind.Through(&LuaColorCorrectionCurves::_curves);
    bind.LuaName("__NativeColorCorrectionCurves");
    effect.Property("saturation", &ColorCurvesEffect::Saturation,
                    &ColorCurvesEffect::SetSaturation);
    BindCurve<Channel::Red>(effect, "redChannel");
    BindCurve<Channel::Green>(effect, "greenChannel");
    BindCurve<Channel::Blue>(effect, "blueChannel");
    BindCurve<Channel::DepthRed>(effect, "depthRedChannel");
    BindCurve<Channel::DepthGreen>(effect, "depthGreenChannel");
    BindCurve<Channel::DepthBlue>(effect, "depthBlueChannel");
}

void LuaColorCorrectionCurves::Init() {
    // An effect already held is kept, so calling Init again is harmless.
    if (!_curves) {
        _curves = Owner().Get<ColorCurvesEffect>();
    }
}

ColorCurvesEffect* LuaColorCorrectionCurves::animCurve() const {
    return _curves.Get();
}

LuaExport::Keys LuaColorCorrectionCurves::PropertyString() const {
    return kProperties;
}

std::string LuaColorCorrectionCurves::ExportProperty(Keys strProperty) {
    // Without the effect the result is an empty string, and the base class is not asked.
    if (!_curves) {
        Log::Warning("LuaLight:ExportProperty can't find component Light....");
        return {};
    }
    return LuaExport::ExportProperty(strProperty);
}

void LuaColorCorrectionCurves::ImportProperty(int dwIndex) {
    if (!_curves) {
        Log::Warning("LuaLight:can't find component Ligh....");
        return;
    }
    LuaExport::ImportProperty(dwIndex);
}

void LuaColorCorrectionCurves::OnCreate() {
    // Added before the base class's OnCreate, so that whatever runs from there can find it.
    Owner().GetOrAdd<ColorCurvesEffect>();
    LuaExport::OnCreate();
}

} // namespace Vesk
