#pragma once

#include "effects/instances/EffectContent.h"
#include "host/binding/LuaObject.h"
#include "resources/pools/FxEffectPoolMgre.h"

#include <optional>

namespace Vesk {

class ActorEffectUnit;
class EffectDelay;

// One instance of an effect template. It starts its particles and animators after a delay, and at
// its finish time hides, tells the script and may return to the pools.
class LuaEffect : public LuaObject, public EffectLevelListener {
public:
    static void Describe(Fields<LuaEffect>& fields);
    static void Bind(LuaBinding<LuaEffect>& bind);

    // The play time includes the delay. Scripts rely on this: 0 keeps the finish time as it is,
    // even one left by an earlier use of the pooled object. A run does not select a detail level.
    virtual void Play(float fDelay, float fPlayTime, bool bDestroyOnFinish,
                      enumEffectLevel level = enumEffectLevel::None);
    // Hides it, without finishing the run.
    virtual void Stop();

    bool Running() const { return m_isPlaying; }
    float StartTime() const { return m_fStartTime; }
    float StartDelay() const { return m_fDelay; }
    // The finish time; 0 is never.
    float ExistTime() const { return m_DuringTime; }
    void SetExistTime(float seconds) { m_DuringTime = seconds; }
    bool DestroyOnFinish() const { return m_isDestroy; }
    void SetDestroyOnFinish(bool destroy) { m_isDestroy = destroy; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    virtual void OnLodLevelChanged(enumEffectLevel level);

private:
    void EffectLevelChange(enumEffectLevel level) final { OnLodLevelChanged(level); }

    void InitMember();
    void StartContent();
    void OnFinish();
    ActorEffectUnit* UnitOf(enumEffectLevel level) const;

    std::vector<Ref<ActorEffectUnit>> lodFxArray;
    enumEffectLevel m_eLodLevel = enumEffectLevel::None;
    bool DelayModelEffect = false; // its groups start through their own EffectDelay
    float m_DuringTime = 0;
    bool m_isDestroy = false;

    std::optional<EffectContent> _content; // without delay modules only
    std::vector<Ref<EffectDelay>> m_modelEffects;
    bool m_isPlaying = false;
    bool m_bStarted = false;
    float m_fStartTime = 0;
    float m_fDelay = 0;
    LuaCallback m_pfnFinish;
};

} // namespace Vesk
