/*
 * Turns pooled scene objects into the effect components that scripts and actors use. Creation goes
 * through TakeEffect, which asks FxEffectPoolMgre for an object and gives null when it has none.
 * Destruction hands the component's owner back to that manager, which finds the pool by the
 * object's name, so renaming an effect in use changes where it goes.
 */
#include "resources/ResManager.h"

#include "effects/flights/EffectTargetTrace.h"
#include "effects/instances/ActorEffect.h"
#include "effects/instances/LuaEffect.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "ui/widgets/animated/effects/VUIParticle.h"

namespace Vesk {
namespace {

template <typename Effect>
Effect* TakeEffect(std::string_view path, const TemplateRef& source = {}) {
    SceneObject* object = FxEffectPoolMgre::Instance().TakeFxObjec(path, source);
    // A pooled object may still carry the component from an earlier use, so it is reused rather
    // than added twice.
    return object != nullptr ? &object->GetOrAdd<Effect>() : nullptr;
}

void Lua_DestroyEffect(LuaEffect* effect) {
    if (effect != nullptr) {
        ResManager::DestroyEffect(*effect);
    }
}

} // namespace

void ResManager::BindEffects(LuaBinding<ResManager>& bind) {
    bind.Method("CreateEffectI", CreateEffect);
    bind.Method("DestroyEffectI", Lua_DestroyEffect);
}

LuaEffect* ResManager::CreateEffect(std::string_view path) {
    return TakeEffect<LuaEffect>(path);
}

VUIParticle* ResManager::CreateParticleEffect(std::string_view path) {
    return TakeEffect<VUIParticle>(path);
}

void ResManager::DestroyEffect(LuaEffect& effect) {
    FxEffectPoolMgre::Instance().RestorFxObject(effect.Owner());
}

ActorEffect* ResManager::CreateActorEffect(std::string_view path, const TemplateRef& source) {
    auto* effect = TakeEffect<ActorEffect>(path, source);
    if (effect != nullptr) {
        effect->SetBoneName(Util::GetBoneName(path));
    }
    return effect;
}

EffectTargetTrace* ResManager::CreateEffectTrace(std::string_view path) {
    const auto* effect = TakeEffect<ActorEffect>(path);
    if (effect == nullptr) {
        return nullptr;
    }
    auto& trace = effect->Owner().GetOrAdd<EffectTargetTrace>();
    trace.SetBoneName(Util::GetBoneName(path));
    // The trace shares its object with the ActorEffect, so this switches off both, and the caller
    // has to activate the object.
    trace.Owner().SetActive(false);
    return &trace;
}

void ResManager::DestroyEffectTrace(EffectTargetTrace& trace) {
    FxEffectPoolMgre::Instance().RestorFxObject(trace.Owner());
    trace.DestroyNow();
}

} // namespace Vesk
