/*
 * Gives scripts control of the render settings, display presets, main light, shadows and camera.
 * The setters write straight into the current RenderSettings, while PushRenderSetting and
 * PopRenderSetting keep a stack of captured settings, each with the main light's state.
 * StoreLightInfo looks up the main light and the shadow-casting lights in its tree;
 * SetMainLightActive and ShadowVisible work on what it stored and have no effect before that.
 */
#include "world/scene/Scene.h"

#include "camera/display/DisplayManager.h"
#include "camera/game/LuaGameCamera.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

// A function that writes its argument to one of the world's render settings.
template <typename Value>
auto Setter(Value RenderSettings::*setting) {
    // Current() is asked at each call and not at binding time, so the value goes to the settings
    // in force when the script runs.
    return [setting](Value value) { RenderSettings::Current().*setting = value; };
}

// Scripts rely on this: alpha comes first.
auto Setter(Color RenderSettings::*setting) {
    return [setting](float alpha, float red, float green, float blue) {
        // A call with 1, 0.5, 0.2, 0 stores red 0.5, green 0.2, blue 0 and alpha 1.
        RenderSettings::Current().*setting = {red, green, blue, alpha};
    };
}

void Lua_SetSkyMaterial(std::string_view path) {
    // If no material comes back, the present sky stays.
    if (std::shared_ptr<Material> sky = ResManager::CreateMaterialFromPrefab(path)) {
        RenderSettings::Current().skybox = std::move(sky);
    }
}

DisplayManager& Display() {
    return Require(DisplayManager::Instance());
}

void Lua_EnvSet(std::string_view name) {
    if (const DisplayManager::Preset preset = Display().GetEffect(name)) {
        Display().SetCurrentEffect(preset, name);
    } else {
        Log::Warning("Scene EnvSet can't find name:{}", name);
    }
}

bool Lua_EnvTransition(std::string_view name, float seconds, std::optional<float> delay) {
    return Display().Transition(name, seconds, delay.value_or(0));
}

// Null both without a camera and when the camera's object has no LuaGameCamera, so callers need a
// single test.
LuaGameCamera* GameCameraOn(const Camera* camera) {
    return camera != nullptr ? camera->Owner().Get<LuaGameCamera>() : nullptr;
}

void Lua_Shake(int type, std::optional<float> delay, std::optional<float> seconds) {
    Scene::Shake(type, delay.value_or(0), seconds.value_or(0));
}

} // namespace

void Scene::BindEnvironment(LuaBinding<Scene>& bind) {
    bind.Method("PushRenderSetting", &Scene::PushRenderSetting);
    bind.Method("PopRenderSetting", &Scene::PopRenderSetting);
    bind.Method("SetAmbientLight", Setter(&RenderSettings::ambientLight));
    bind.Ignored("SetAmbientIntensity");
    bind.Method("EnableFog", Setter(&RenderSettings::fog));
    bind.Method("SetFogColor", Setter(&RenderSettings::fogColor));
    bind.Method("SetFogDensity", Setter(&RenderSettings::fogDensity));
    bind.Method("SetFogEndDistance", Setter(&RenderSettings::fogEndDistance));
    bind.Method("SetFogMode", Setter(&RenderSettings::fogMode));
    bind.Method("SetFogStartDistance", Setter(&RenderSettings::fogStartDistance));
    bind.Method("SetSkyMaterial", Lua_SetSkyMaterial);
    bind.Method("EnvSet", Lua_EnvSet);
    bind.Method("EnvGet", [](ILuaState& lua) { return lua.Push(Display().CurrentName()); });
    bind.Method("EnvTransition", Lua_EnvTransition);
    bind.Method("Shake", Lua_Shake);
    bind.Method("CameraMove", &Scene::CameraMove);
    bind.Method("StoreLightInfo", &Scene::StoreLightInfo);
    bind.Method("SetMainLightActive", &Scene::SetMainLightActive);
    bind.Method("SetShadowType", [](Scene& self, ShadowType type) { self.m_eShadowType = type; });
    bind.Method("SetShadowVisible", &Scene::ShadowVisible);
}

void Scene::PushRenderSetting() {
    RenderSettingDesc& saved = m_renderSettings.emplace_back(RenderSettingDesc::Capture());
    // Without a stored main light the state is saved as disabled.
    saved.bEnableMainLight = _mainLight && _mainLight->IsActive();
}

// Settings come back in the reverse order of saving, and a pop on an empty stack changes nothing.
void Scene::PopRenderSetting() {
    if (m_renderSettings.empty()) {
        return;
    }
    // Moved out first, because pop_back destroys the entry and a reference to it would dangle in
    // the calls below.
    const RenderSettingDesc saved = std::move(m_renderSettings.back());
    m_renderSettings.pop_back();
    saved.Apply();
    SetMainLightActive(saved.bEnableMainLight);
}

// A stored main light is kept: the tag is searched again only once _mainLight is empty, as Reset
// makes it.
void Scene::StoreLightInfo() {
    if (_mainLight) {
        return;
    }
    _mainLight = SceneGraph::FindWithTag("MainLight");
    if (!_mainLight) {
        return;
    }
    m_shadowLights.clear();
    for (Light* light : _mainLight->GetAllInTree<Light>()) {
        // Lights without shadows at this moment are left out, so ShadowVisible cannot give them
        // any later.
        if (light->Shadows() != ShadowType::None) {
            m_shadowLights.emplace_back(light);
        }
    }
}

void Scene::SetMainLightActive(bool isActive) {
    if (_mainLight) {
        _mainLight->SetActive(isActive);
    }
}

// Switching on gives each stored light the scene's m_eShadowType, not the type it had when found.
// SetShadowType only stores its value, so a new type shows after the next call here.
void Scene::ShadowVisible(bool bVisible) {
    for (const Ref<Light>& light : m_shadowLights) {
        if (light) {
            light->SetShadows(bVisible ? m_eShadowType : ShadowType::None);
        }
    }
}

void Scene::Shake(int dwType, float fDelay, float fTime) {
    if (LuaGameCamera* camera = GameCameraOn(Game::GetMainCamera())) {
        camera->DoPresetShake(dwType, fDelay, fTime);
    } else {
        Log::Error("Scene Shake can't find Component LuaGameCamera.....");
    }
}

// Takes the camera from Camera::Main(), where Shake asks Game for it. A missing LuaGameCamera is
// passed over silently here, while Shake logs an error.
void Scene::CameraMove(float hight, float runTime, float allTime, float delay) {
    if (LuaGameCamera* camera = GameCameraOn(Camera::Main())) {
        camera->DoMove(hight, runTime, allTime, delay);
    }
}

} // namespace Vesk
