/*
 * Plays and stops the VUIEffect on the model object of a neighbouring UIParticle, and can hand its
 * own object to the effect pool after a delay. FindParts resolves both references, and the play
 * and stop calls skip an effect that was not found.
 */
#include "ui/widgets/animated/effects/VUIParticle.h"

#include "host/binding/LuaBinding.h"
#include "ui/toolkit/models/UIParticle.h"
#include "ui/widgets/animated/effects/VUIEffect.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIParticle, VUIWidget);

void VUIParticle::Describe(Fields<VUIParticle>& fields) {
    // AutoDestroy schedules this method by the same string, so the two names must match.
    fields.Method("ReturnToPool", &VUIParticle::ReturnToPool);
}

void VUIParticle::Bind(LuaBinding<VUIParticle>& bind) {
    bind.Method("PlayEffect", &VUIParticle::PlayEffect);
    bind.Method("StopEffect", &VUIParticle::StopEffect);
    bind.Read("modelObject", [](VUIParticle& self) { return self.m_effect->Owner().Name(); });
}

void VUIParticle::PlayEffect(float delay, float playTime) {
    if (_uiParticle) {
        Owner().SetActive(true);
    }
    if (m_effect) {
        m_effect->Play(delay, playTime, false, enumEffectLevel::High);
    }
}

void VUIParticle::StopEffect() {
    if (m_effect) {
        m_effect->Stop();
    }
}

void VUIParticle::AutoDestroy(float seconds) {
    CallLater("ReturnToPool", seconds);
}

void VUIParticle::FindParts() {
    VUIWidget::FindParts();
    _uiParticle = Owner().Get<UIParticle>();
    if (SceneObject* model = _uiParticle ? _uiParticle->modelGameObject() : nullptr) {
        // Adds the component if the model lacks one, so m_effect stays empty only without a
        // UIParticle or a model.
        m_effect = &model->GetOrAdd<VUIEffect>();
    }
}

void VUIParticle::ReturnToPool() {
    // Detached first, so that the pooled object no longer depends on its former parent.
    Owner().SetParent(nullptr);
    FxEffectPoolMgre::Instance().RestorFxObject(Owner());
}

} // namespace Vesk
