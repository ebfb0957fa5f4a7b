/*
 * Shows the render texture of a referenced effect on a toolkit texture and ties the effect's
 * object to the widget's own enabling. FindParts settles which texture is used, OnCreate connects
 * the two, and Refresh connects them again on demand. Enabling and disabling the widget switch the
 * effect's object on and off, and Stop also stops the effect itself.
 */
#include "ui/widgets/animated/effects/VUIEffectViewer.h"

#include "host/binding/LuaBinding.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/widgets/sprites/UITexture.h"
#include "resources/ResManager.h"
#include "ui/widgets/animated/effects/VUIEffect.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIEffectViewer, VUIWidget);

void VUIEffectViewer::Describe(Fields<VUIEffectViewer>& fields) {
    fields.Add("effect", &VUIEffectViewer::m_effect);
    fields.Add("pUITexture", &VUIEffectViewer::m_pUITexture);
    fields.Add("shaderName", &VUIEffectViewer::m_shaderName);
}

void VUIEffectViewer::Bind(LuaBinding<VUIEffectViewer>& bind) {
    bind.Method("Stop", &VUIEffectViewer::Stop);
    bind.Method("GetEffect", &VUIEffectViewer::Lua_GetEffect);
    bind.Method("Refresh", &VUIEffectViewer::Refresh);
    bind.Ignored("Play");
    bind.Ignored("SetEffect");
    bind.Ignored("SetOnFinish");
}

UITexture* VUIEffectViewer::GetUITexture() const {
    // A texture assigned through the described field wins. The one on the same object is the
    // fallback, so the result is null when neither exists.
    return m_pUITexture ? m_pUITexture.Get() : Owner().Get<UITexture>();
}

void VUIEffectViewer::Refresh() {
    if (m_effect) {
        m_pUITexture->SetMainTexture(m_effect->GetRenderTexture());
        m_pUITexture->SetShader(ResManager::GetShader(m_shaderName));
    }
}

void VUIEffectViewer::Stop() {
    SetEffectActive(false);
    if (m_effect) {
        m_effect->Stop();
    }
}

void VUIEffectViewer::FindParts() {
    VUIWidget::FindParts();
    // Keeps an assigned texture and fills an empty reference, so later code can use the field
    // directly.
    m_pUITexture = GetUITexture();
}

void VUIEffectViewer::OnCreate() {
    VUIWidget::OnCreate();
    if (m_effect) {
        // Has to run before GetRenderTexture is read below.
        m_effect->BuildRenderToTexture();
    }
    if (!m_pUITexture) {
        Log::Warning("VUIEffectViewer init failed: {} has no UITexture", Owner().Path());
    } else if (m_effect) {
        m_pUITexture->SetMainTexture(m_effect->GetRenderTexture());
        // A name that yields no shader leaves the texture with the one it had.
        if (auto shader = ResManager::GetShader(m_shaderName)) {
            m_pUITexture->SetShader(std::move(shader));
        }
    }
}

void VUIEffectViewer::OnEnable() {
    SetEffectActive(true);
}

void VUIEffectViewer::OnDisable() {
    SetEffectActive(false);
    VUIWidget::OnDisable();
}

VUIEffect* VUIEffectViewer::Lua_GetEffect() const {
    if (m_effect) {
        m_effect->RefLua(); // it may never have been active
    }
    return m_effect.Get();
}

void VUIEffectViewer::SetEffectActive(bool active) {
    if (m_effect) {
        m_effect->Owner().SetActive(active);
    }
}

} // namespace Vesk
