#include "world/scene/Scene.h"

#include "host/binding/LuaBinding.h"
#include "platform/scene/SceneGraph.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

// A function that writes its argument to one of the world's render settings.
template <typename Value>
auto Setter(Value RenderSettings::*setting) {
    return [setting](Value value) { RenderSettings::Current().*setting = value; };
}

// Scripts rely on this: alpha comes first.
auto Setter(Color RenderSettings::*setting) {
    return [setting](float alpha, float red, float green, float blue) {
        RenderSettings::Current().*setting = {red, green, blue, alpha};
    };
}

void Lua_SetSkyMaterial(std::string_view path) {
    if (std::shared_ptr<Material> sky = ResManager::CreateMaterialFromPrefab(path)) {
        RenderSettings::Current().skybox = std::move(sky);
    }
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
    bind.Method("StoreLightInfo", &Scene::StoreLightInfo);
    bind.Method("SetMainLightActive", &Scene::SetMainLightActive);
    bind.Method("SetShadowType", [](Scene& self, ShadowType type) { self.m_eShadowType = type; });
    bind.Method("SetShadowVisible", &Scene::ShadowVisible);
}

void Scene::PushRenderSetting() {
    RenderSettingDesc& saved = m_renderSettings.emplace_back(RenderSettingDesc::Capture());
    saved.bEnableMainLight = _mainLight && _mainLight->IsActive();
}

void Scene::PopRenderSetting() {
    if (m_renderSettings.empty()) {
        return;
    }
    const RenderSettingDesc saved = std::move(m_renderSettings.back());
    m_renderSettings.pop_back();
    saved.Apply();
    SetMainLightActive(saved.bEnableMainLight);
}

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

void Scene::ShadowVisible(bool bVisible) {
    for (const Ref<Light>& light : m_shadowLights) {
        if (light) {
            light->SetShadows(bVisible ? m_eShadowType : ShadowType::None);
        }
    }
}

} // namespace Vesk
