/*
 * Starts and ends visual effects that sit on an entity, an actor or the camera. The shake,
 * WuShuang and real shadow effects are components fetched with GetOrAdd, so repeated calls reuse
 * one and only change its values. The real shadow lives on the camera and follows an object, while
 * the material for fake shadows is a static that needs no object.
 */
#include "gameapi/GameTable.h"

#include "actors/Actor.h"
#include "effects/looks/ActorAttackEffect.h"
#include "effects/looks/ActorDissolution.h"
#include "effects/looks/WSEffect.h"
#include "effects/shadows/FS_ShadowSimple.h"
#include "effects/shadows/SimpleRealShadow.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

void Lua_DoActorDissolution(Entity* entity, float speed, float delay) {
    if (entity != nullptr) {
        ActorDissolution::StartInTree(entity->Owner(), ActorFadeOutType::Dissolution, speed, delay);
    }
}

void Lua_ClearDissolution(Entity* entity) {
    if (entity != nullptr) {
        ActorDissolution::ClearInTree(entity->Owner());
    }
}

void Lua_ActorDoShake(Actor* actor, float intensity, float duration, float delay,
                      std::optional<int> type, ILuaState& lua) {
    // The script's arguments start at stack index 2 with the actor, which puts intensity at 3. The
    // raw slot is tested because a converted float cannot tell nil from a number.
    constexpr int kIntensity = 3;
    if (actor == nullptr) {
        return;
    }
    auto& shake = actor->Owner().GetOrAdd<ActorAttackEffect>();
    // Scripts rely on this: only an explicit nil asks for the default shake.
    if (lua.IsNil(kIntensity)) {
        shake.DoShake();
    } else {
        // A missing type becomes the enum value 0, and the other numbers are passed on as they
        // came.
        shake.DoShake(static_cast<enumShakeType>(type.value_or(0)), intensity, duration, delay);
    }
}

void Lua_ChangeWuShuangType(Actor* actor, WSEffectType type, float time) {
    if (actor != nullptr) {
        actor->Owner().GetOrAdd<WSEffectControl>().ChangeWSEffectType(type, time);
    }
}

void Lua_InitFakeShadow(std::string_view path) {
    // One material serves the whole class, and a later call replaces it.
    FS_ShadowSimple::objShadowPrefab = ResManager::LoadResource<Material>(path);
}

SimpleRealShadow* Lua_SwitchSimpleRealShadow(bool on, LuaObject* followed,
                                             std::optional<int> cameraSize,
                                             std::optional<int> renderSize,
                                             std::optional<int> casters, std::optional<int> ignored,
                                             std::optional<float> aspectRatio) {
    // The game's own camera is preferred, and the scene's main one stands in when there is none.
    const Camera* camera =
        Game::GetMainCamera() != nullptr ? Game::GetMainCamera() : Camera::Main();
    if (camera == nullptr) {
        return nullptr;
    }
    // Tested before the followed object, so a script can switch the shadow off without naming a
    // target.
    if (!on) {
        if (auto* shadow = camera->Owner().Get<SimpleRealShadow>()) {
            // At once, so that switching it on again in the same frame builds a new one.
            shadow->DestroyNow();
        }
        return nullptr;
    }
    if (followed == nullptr) {
        return nullptr;
    }
    // Switching on while a shadow exists keeps that component and gives it the new target.
    auto& shadow = camera->Owner().GetOrAdd<SimpleRealShadow>();
    // Omitted numbers go in as 0 on each call; values from an earlier call are not repeated here.
    shadow.SetFollowTarget(&followed->Owner(), cameraSize.value_or(0), renderSize.value_or(0),
                           casters.value_or(0), ignored.value_or(0), aspectRatio.value_or(0));
    return &shadow;
}

} // namespace

void GameTable::BindEffects(LuaBinding<GameTable>& bind) {
    bind.Method("DoActorDissolution", Lua_DoActorDissolution);
    bind.Method("ClearDissolution", Lua_ClearDissolution);
    bind.Method("ActorDoShake", Lua_ActorDoShake);
    bind.Method("ChangeWuShuangType", Lua_ChangeWuShuangType);
    bind.Method("InitFakeShadow", Lua_InitFakeShadow);
    bind.Method("SwitchSimpleRealShadowI", Lua_SwitchSimpleRealShadow);
}

} // namespace Vesk
