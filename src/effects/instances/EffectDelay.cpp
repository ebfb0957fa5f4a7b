/*
 * Holds a group's particles and animators back until the group's own delay has passed on top of
 * the effect's. The owning LuaEffect must hand itself over through InitMember first, as that also
 * gathers the content OnFrame plays.
 */
#include "effects/instances/EffectDelay.h"

#include "effects/LiveRefs.h"
#include "effects/instances/LuaEffect.h"
#include "platform/base/Clock.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(EffectDelay, Component);

void EffectDelay::Describe(Fields<EffectDelay>& fields) {
    fields.Add("fDelay", &EffectDelay::m_fDelay);
}

void EffectDelay::InitMember(LuaEffect& owner) {
    m_pEffect = &owner;
    if (!_content) {
        _content.emplace(Owner());
    }
}

void EffectDelay::Stop() {
    if (_content) {
        _content->StopParticles();
        _content->StopAnimators();
    }
}

void EffectDelay::OnCreate() {
    EffectContent(Owner()).StopAnimators();
}

void EffectDelay::OnFrame() {
    if (m_bStarted || !m_pEffect || !m_pEffect->Running()) {
        return;
    }
    // With an effect delay of 0.5 and a group delay of 1, the group starts 1.5 seconds after the
    // effect's Play.
    if (Clock::Time() - m_pEffect->StartTime() >= m_fDelay + m_pEffect->StartDelay()) {
        m_bStarted = true;
        // The particle objects are switched on before Play reaches them.
        ForEachLive(_content->m_syses, [](ParticleSystem& each) { each.Owner().SetActive(true); });
        _content->Play();
    }
}

} // namespace Vesk
