/*
 * Moves a preset's values between three places: the scene's render settings, a Light component and
 * Lua tables. The Generate functions read into the members, the Revert functions write the members
 * out. Import and export work on a scratch object whose two bindings do the conversion. The light
 * takes the longer way, through the scratch object's Light and the same two functions that serve
 * other objects, while the fog and ambient record is copied straight from or to its binding. Both
 * need a scene instance.
 */
#include "camera/display/DisplayEffectInfo.h"

#include "camera/display/LuaRSettingInfo.h"
#include "camera/lighting/LuaLight.h"
#include "platform/scene/SceneObject.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

// An object with the two bindings that convert a preset, for one import or export.
struct Scratch {
    // LuaRSettingInfo makes its record only in Init, and its OnStart does nothing, so without
    // these calls there would be nothing to import into.
    Scratch() {
        light.Init();
        settings.Init();
    }
    // The destructor destroys the object, so a copy would destroy it a second time.
    Scratch(const Scratch&) = delete;
    ~Scratch() { object.DestroyNow(); }

    static SceneObject& Make() {
        SceneObject::AdmitNew<LuaLight, LuaRSettingInfo>();
        return SceneObject::Create("Preset");
    }

    // Members are initialised in the order of declaration. The object must stay first, since the
    // two bindings are added to it.
    SceneObject& object = Make();
    LuaLight& light = object.Add<LuaLight>();
    LuaRSettingInfo& settings = object.Add<LuaRSettingInfo>();
};

bool CheckScene() {
    if (Scene::Instance() == nullptr) {
        Log::Warning("scene instance is null.............");
    }
    return Scene::Instance() != nullptr;
}

// Between a preset's record and the scene's settings, whose members have the same names.
void CopySettings(const auto& from, auto& to) {
    // The two sides are different types, so each member is copied by itself. A new setting needs a
    // line here as well as in kProperties and in the Lua binding.
    to.fog = from.fog;
    to.fogColor = from.fogColor;
    to.fogMode = from.fogMode;
    to.fogDensity = from.fogDensity;
    to.fogStartDistance = from.fogStartDistance;
    to.fogEndDistance = from.fogEndDistance;
    to.ambientLight = from.ambientLight;
}

// Returns whether the preset has a table under that key.
bool ImportField(ILuaState& lua, int preset, std::string_view key, LuaExport& binding) {
    // GetField leaves a value on the stack even for a missing key, where it is nil, so the guard
    // has to cover both returns.
    const LuaStackGuard guard(lua);
    lua.GetField(preset, key);
    if (!lua.IsTable(-1)) {
        return false;
    }
    // GetTop gives an absolute index. A relative -1 would mean another value as soon as the
    // binding pushed something.
    binding.ImportProperty(lua.GetTop());
    return true;
}

} // namespace

void DisplayEffectInfo::GenerateEnvInfo() {
    CopySettings(RenderSettings::Current(), m_RenderSettingsInfo);
}

void DisplayEffectInfo::RevertEnvInfo() const {
    CopySettings(m_RenderSettingsInfo, RenderSettings::Current());
}

void DisplayEffectInfo::GenerateMainLightInfo(const SceneObject& object) {
    // Without a light the record keeps the values it had.
    if (const Light* light = object.GetInTree<Light>()) {
        m_MainLightInfo = {
            .cookieSize = light->CookieSize(),
            .color = light->GetColor(),
            .type = light->Type(),
            .shadowType = light->Shadows(),
            .renderMode = light->RenderMode(),
            .cullingMask = light->CullingMask(),
            .spotAngle = light->SpotAngle(),
            .intensity = light->Intensity(),
        };
    }
}

void DisplayEffectInfo::RevertMainLightInfo(const SceneObject& object) const {
    if (Light* light = object.GetInTree<Light>()) {
        light->SetCookieSize(m_MainLightInfo.cookieSize);
        light->SetColor(m_MainLightInfo.color);
        light->SetType(m_MainLightInfo.type);
        light->SetShadows(m_MainLightInfo.shadowType);
        light->SetRenderMode(m_MainLightInfo.renderMode);
        light->SetCullingMask(m_MainLightInfo.cullingMask);
        light->SetSpotAngle(m_MainLightInfo.spotAngle);
        light->SetIntensity(m_MainLightInfo.intensity);
    }
}

void DisplayEffectInfo::ImportEffectInfo(ILuaState& lua, int index) {
    if (!CheckScene() || !lua.IsTable(index)) {
        return;
    }
    const Scratch scratch;
    // The two tables are independent: a preset with only one of them changes that half and leaves
    // the other as it was.
    if (ImportField(lua, index, "tabLight", scratch.light)) {
        GenerateMainLightInfo(scratch.object);
    }
    if (ImportField(lua, index, "tabEnv", scratch.settings)) {
        m_RenderSettingsInfo = scratch.settings.GetSettingInfo();
    }
}

std::string DisplayEffectInfo::ExportEffectInfo(std::string_view name) const {
    if (!CheckScene()) {
        return {};
    }
    const Scratch scratch;
    RevertMainLightInfo(scratch.object);
    scratch.settings.SetSettingInfo(m_RenderSettingsInfo);
    const std::string light = scratch.light.ExportProperty(LightInfo::kProperties);
    const std::string settings = scratch.settings.ExportProperty();
    // Doubled braces print as single ones. The name "dusk" gives "dusk= { ... };", and since Lua
    // accepts a semicolon between table fields, such texts can follow one another inside a larger
    // table.
    return fmt::format("{}= {{ \n    tabLight = {};\n    tabEnv = {};\n }};", name, light,
                       settings);
}

} // namespace Vesk
