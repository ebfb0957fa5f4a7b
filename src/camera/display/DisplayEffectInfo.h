#pragma once

#include "camera/display/RSettingsInfo.h"
#include "platform/render/lighting/Light.h"

#include <string>

namespace Vesk {

class ILuaState;

// The main light of a display preset. It is imported and exported, but never applied to the scene.
struct LightInfo {
    static constexpr std::string_view kProperties[] = {"cookieSize", "color",      "type",
                                                       "shadowType", "renderMode", "cullingMask",
                                                       "spotAngle",  "intensity"};

    float cookieSize = 0;
    Color color = Color::kClear;
    LightType type{};
    ShadowType shadowType{};
    LightRenderMode renderMode{};
    LayerMask cullingMask = 0;
    float spotAngle = 0;
    float intensity = 0;
};

// One display preset.
class DisplayEffectInfo {
public:
    const RSettingsInfo& renderSettingsInfo() const { return m_RenderSettingsInfo; }
    const LightInfo& mainLightInfo() const { return m_MainLightInfo; }

    // From and to the scene's settings.
    void GenerateEnvInfo();
    void RevertEnvInfo() const;
    // From and to the first light on the object or below it, if there is one.
    void GenerateMainLightInfo(const SceneObject& object);
    void RevertMainLightInfo(const SceneObject& object) const;

    // From the table {tabLight = ..., tabEnv = ...} at that index, and to the text of such a field.
    void ImportEffectInfo(ILuaState& lua, int index);
    std::string ExportEffectInfo(std::string_view name) const;

private:
    RSettingsInfo m_RenderSettingsInfo;
    LightInfo m_MainLightInfo;
};

} // namespace Vesk
