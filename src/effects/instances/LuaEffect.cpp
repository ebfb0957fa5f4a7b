/*
 * Runs an effect from Play to its finish on a frame clock. Play only records the times and shows
 * the object; OnFrame starts the content once the delay is over and ends the run once the finish
 * time has passed. The content is either one EffectContent for the whole tree or a set of
 * EffectDelay groups, which read the start time and delay from here and time themselves. While
 * enabled, the effect also listens for detail level changes, which swap the shown entry of
 * lodFxArray.
 */
#include "effects/instances/LuaEffect.h"

#include "effects/LiveRefs.h"
#include "effects/instances/ActorEffectUnit.h"
#include "effects/instances/EffectDelay.h"
#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

// Scripts keep effects that the pools may have destroyed since, so these two take that in silence.
void Lua_Play(ILuaState& lua, float delay, float playTime, bool destroyOnFinish,
              std::optional<enumEffectLevel> level) {
    if (auto* effect = Cast<LuaEffect>(LuaObject::ObjectThis(lua))) {
        effect->Play(delay, playTime, destroyOnFinish,
                     level.value_or(FxEffectPoolMgre::iEffectLevel));
    }
}

void Lua_Stop(ILuaState& lua) {
    if (auto* effect = Cast<LuaEffect>(LuaObject::ObjectThis(lua))) {
        effect->Stop();
    }
}

} // namespace

VESK_ENUM_NAMES(enumEffectLevel, None, High, Low)

VESK_LUA_COMPONENT(LuaEffect, LuaObject);

void LuaEffect::Describe(Fields<LuaEffect>& fields) {
    fields.Add("lodFxArray", &LuaEffect::lodFxArray);
    fields.Add("eLodLevel", &LuaEffect::m_eLodLevel);
    fields.Add("DelayModelEffect", &LuaEffect::DelayModelEffect);
    fields.Add("DuringTime", &LuaEffect::m_DuringTime);
    fields.Add("isDestroy", &LuaEffect::m_isDestroy);
}

void LuaEffect::Bind(LuaBinding<LuaEffect>& bind) {
    bind.LuaName("__NativeEffect");
    bind.Method("Play", &Lua_Play);
    bind.Method("Stop", &Lua_Stop);
    bind.Callback("onFinish", &LuaEffect::m_pfnFinish);
    bind.Property("bDestroyOnFinish", &LuaEffect::m_isDestroy);
    bind.Property("finishTime", &LuaEffect::m_DuringTime);
}

void LuaEffect::Play(float fDelay, float fPlayTime, bool bDestroyOnFinish, enumEffectLevel) {
    m_bStarted = false;
    m_isPlaying = true;
    m_fStartTime = Clock::Time();
    m_fDelay = fDelay;
    if (fPlayTime != 0) {
        m_DuringTime = fPlayTime;
    }
    m_isDestroy = bDestroyOnFinish;
    // The object must be active before InitMember, which gathers nothing in an inactive tree.
    Owner().SetActive(true);
    InitMember();
}

void LuaEffect::Stop() {
    InitMember();
    if (_content) {
        _content->StopParticles();
    }
    Owner().SetActive(false);
}

void LuaEffect::OnEnable() {
    FxEffectPoolMgre::Instance().AddLevelListener(*this);
}

void LuaEffect::OnDisable() {
    FxEffectPoolMgre::Instance().RemoveLevelListener(*this);
}

void LuaEffect::OnStart() {
    // An effect with no level of its own takes the global one; the units of other levels are then
    // hidden.
    if (m_eLodLevel == enumEffectLevel::None) {
        m_eLodLevel = FxEffectPoolMgre::iEffectLevel;
    }
    const ActorEffectUnit* shown = UnitOf(m_eLodLevel);
    ForEachLive(lodFxArray, [shown](ActorEffectUnit& unit) {
        if (&unit != shown) {
            unit.Owner().SetActive(false);
        }
    });
}

void LuaEffect::OnFrame() {
    if (!m_isPlaying) {
        return;
    }
    const float elapsed = Clock::Time() - m_fStartTime;
    // Both times count from Play: with a delay of 1 and a play time of 3, content starts at 1
    // second and the run ends on the first frame past 3, so it shows for about 2.
    if (!m_bStarted && elapsed >= m_fDelay) {
        m_bStarted = true;
        StartContent();
    }
    if (m_DuringTime != 0 && elapsed > m_DuringTime) {
        OnFinish();
    }
}

void LuaEffect::OnLodLevelChanged(enumEffectLevel level) {
    // Only effects without a finish time swap their unit; a timed one keeps its level until it
    // ends.
    if (m_DuringTime > 0 || level == m_eLodLevel || lodFxArray.empty()) {
        return;
    }
    // The exchange stores the new level and yields the old one, so the old unit is hidden before
    // the new one plays.
    if (const ActorEffectUnit* old = UnitOf(std::exchange(m_eLodLevel, level))) {
        old->Owner().SetActive(false);
    }
    if (ActorEffectUnit* unit = UnitOf(level)) {
        unit->Play(0);
    }
}

void LuaEffect::InitMember() {
    // Under an inactive parent there is nothing to find yet; the start gathers then.
    if (!Owner().IsActiveInTree()) {
        return;
    }
    if (DelayModelEffect && m_modelEffects.empty()) {
        m_modelEffects = RefsTo(Owner().GetAllInTree<EffectDelay>());
        // If the tree holds no groups the flag drops to false, and the next step gathers the whole
        // tree as plain content instead.
        DelayModelEffect = !m_modelEffects.empty();
        ForEachLive(m_modelEffects, [this](EffectDelay& group) { group.InitMember(*this); });
    }
    if (!DelayModelEffect && !_content) {
        _content.emplace(Owner()).StopAnimators();
    }
}

void LuaEffect::StartContent() {
    // Gathers again for the case where the tree was still inactive at Play; what is already
    // gathered is kept.
    InitMember();
    ForEachLive(m_modelEffects, [](EffectDelay& group) { group.Play(); });
    if (_content) {
        _content->Play();
    }
}

void LuaEffect::OnFinish() {
    // Cleared first: the script may play it again from its finish function.
    m_isPlaying = false;
    Owner().SetActive(false);
    ForEachLive(m_modelEffects, [](EffectDelay& group) { group.Stop(); });
    m_pfnFinish.Call(*this);
    // The callback may have destroyed this effect or started it again, so both are checked before
    // it is given back.
    if (IsAlive() && m_isDestroy && !m_isPlaying) {
        ResManager::DestroyEffect(*this);
    }
}

ActorEffectUnit* LuaEffect::UnitOf(enumEffectLevel level) const {
    const int index = static_cast<int>(level);
    // A level outside the array, or an entry whose unit is gone, gives null, which the callers
    // take as nothing to show or hide.
    return index >= 0 && index < std::ssize(lodFxArray) ? lodFxArray[index].Get() : nullptr;
}

} // namespace Vesk
