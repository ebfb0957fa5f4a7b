/*
 * Answers scripts' questions about the device and screen, and changes quality settings while the
 * game runs. A single setting is picked by name from a table of setters, each of which reads its
 * value straight from the Lua stack. A change of level can also refresh the light maps, whose mip
 * bias follows the LOD bias unless a script gives its own.
 */
#include "gameapi/GameTable.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Quality.h"
#include "platform/base/Screen.h"
#include "platform/render/lighting/RenderSettings.h"
#include "platform/render/textures/Texture2D.h"
#include "resources/pools/FxEffectPoolMgre.h"

namespace Vesk {
namespace {

// Index on the Lua stack at which the setters find the new value.
constexpr int kSettingValue = 3;

// The target type of the conversion is taken from the member, so one template serves settings of
// different types. The reference is stripped because setting is declared as one.
template <auto member>
void SetQuality(ILuaState& lua) {
    auto& setting = Quality::Settings().*member;
    setting = lua.To<std::remove_reference_t<decltype(setting)>>(kSettingValue);
}

void SetSoftVegetation(ILuaState& lua) {
    // Scripts pass a number for this flag: 1 switches it on, 0 or less switches it off.
    Quality::Settings().softVegetation = lua.ToInteger(kSettingValue) > 0;
}

void Lua_QualitySettingProperty(std::string_view key, ILuaState& lua) {
    // Built once, on the first call. The keys are views of string literals, so they stay valid as
    // long as the table. A key that is not listed is ignored without a message.
    static const std::unordered_map<std::string_view, void (*)(ILuaState&)> setters = {
        {"pixelLightCount", SetQuality<&QualitySettings::pixelLightCount>},
        {"antiAliasing", SetQuality<&QualitySettings::antiAliasing>},
        {"masterTextureLimit", SetQuality<&QualitySettings::masterTextureLimit>},
        {"lodBias", SetQuality<&QualitySettings::lodBias>},
        {"maximumLODLevel", SetQuality<&QualitySettings::maximumLODLevel>},
        {"shadowDistance", SetQuality<&QualitySettings::shadowDistance>},
        {"shadowProjection", SetQuality<&QualitySettings::shadowProjection>},
        {"particleRaycastBudget", SetQuality<&QualitySettings::particleRaycastBudget>},
        {"anisotropicFiltering", SetQuality<&QualitySettings::anisotropicFiltering>},
        {"softVegetation", SetSoftVegetation},
    };
    if (const auto found = setters.find(key); found != setters.end()) {
        found->second(lua);
    }
}

void Lua_ReloadLightMap(std::optional<float> mipBias) {
    for (const auto& lightmap : RenderSettings::Current().lightmaps) {
        if (lightmap) {
            lightmap->SetMipBias(mipBias.value_or(Quality::Settings().lodBias));
            lightmap->EditPixels(); // has it uploaded again, with new mip levels
        }
    }
}

// Every change of quality applies at once here, however expensive.
void Lua_SetQualityLevel(int level, bool /*applyExpensiveChanges*/, bool reloadLightMaps) {
    // The level is set before the reload, which reads the LOD bias from the settings in force at
    // that moment.
    Quality::SetLevel(level);
    if (reloadLightMaps) {
        Lua_ReloadLightMap(std::nullopt);
    }
}

void Lua_SetEffectDefaultLevel(std::optional<int> level) {
    // Low is the highest number accepted; a larger one or a missing level changes nothing.
    if (level && *level <= static_cast<int>(enumEffectLevel::Low)) {
        FxEffectPoolMgre::Instance().ChangeParticleLevel(static_cast<enumEffectLevel>(*level));
    }
}

} // namespace

void GameTable::BindDevice(LuaBinding<GameTable>& bind) {
    // This answer and the next are constants; nothing is asked of the device.
    bind.Method("GetDeviceType", [] { return "android"; });
    bind.Method("IsEditor", [] { return false; });
    bind.Method("GetScreenWidth", Screen::Width);
    bind.Method("GetResolution", [] { return std::tuple(Screen::Width(), Screen::Height()); });
    bind.Method("SetResolution", Screen::SetResolution);
    bind.Method("GetQualityLevel", Quality::Level);
    bind.Method("SetQualityLevel", Lua_SetQualityLevel);
    bind.Method("ReloadLightMap", Lua_ReloadLightMap);
    bind.Method("QualitySettingProperty", Lua_QualitySettingProperty);
    bind.Method("SetEffectDefaultLevel", Lua_SetEffectDefaultLevel);
    bind.Ignored("GameTestCode"); // its one command asks the pools for a report that has no output
}

} // namespace Vesk
