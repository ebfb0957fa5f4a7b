/*
 * Plays effects for an entity in three ways. Its own are kept in a map by name and replayed, world
 * effects are placed once and handed to the scene, and a single marker at the feet is shown,
 * turned and hidden. Stopped effects may stay in the map for a replay, while StopEffect and
 * ClearEffect take them out and give them back. The map holds references that can run empty, so
 * they are tested before use.
 */
#include "world/entities/Entity.h"

#include "effects/instances/ActorEffect.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "input/InputManager.h"
#include "platform/base/Text.h"
#include "resources/ResManager.h"
#include "resources/pools/FxEffectPoolMgre.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

constexpr float kMarkerTurnDelay = 0.2f;

// The entity may be gone after the wait, so it is held by a Ref and tested again. The point is a
// copy because the routine outlives its caller.
Routine TurnMarkerLater(Ref<Entity> entity, Vector3 point) {
    co_await WaitSeconds(kMarkerTurnDelay);
    if (entity) {
        entity->ShowEffectDir(point);
    }
}

void Lua_PlayEffect(Entity& self, std::string_view name, float delay, bool inWorld, float existTime,
                    std::optional<float> distance) {
    self.PlayEffect(name, delay, inWorld, existTime, distance.value_or(0));
}

void Lua_ShowEffectDir(Entity& self, std::string_view path, Xyz point, std::optional<float> delay) {
    // Without a marker there is nothing to turn, and no routine is started.
    if (self.PlayFootDir(path, delay.value_or(0))) {
        Game::Host().StartRoutine(TurnMarkerLater(&self, point));
    }
}

} // namespace

void Entity::BindEffects(LuaBinding<Entity>& bind) {
    bind.Method("PlayEffectI", Lua_PlayEffect);
    bind.Method("StopEffect", &Entity::StopEffect);
    bind.Method("ShowEffectDir", Lua_ShowEffectDir);
    bind.Method("HideEffectDir", &Entity::HideEffectDir);
}

void Entity::PlayEffect(std::string_view name, float fDelay, bool bWorldPos, float fExistTime,
                        float fDistance) {
    // Applies to own and world effects alike, but not to a direct call of PlayWorldEffect.
    if (!InputManager::_bScreenActived) {
        return;
    }
    if (bWorldPos) {
        // Held effects are not consulted here, so the same world effect can run several times at
        // once. The branches below ignore the exist time and the distance.
        PlayWorldEffect(name, fDelay, fExistTime, fDistance);
    } else if (ActorEffect* held = GetEffect(name)) {
        held->Play(fDelay, 0, false);
    } else if (ActorEffect* effect = ResManager::CreateActorEffect(name)) {
        effect->Setup(&Owner());
        effect->Play(fDelay, 0, false);
        AddEffct(name, *effect);
    }
}

void Entity::PlayWorldEffect(std::string_view name, float fDelay, float fExistTime,
                             float fDistance) {
    ActorEffect* effect = ResManager::CreateActorEffect(name);
    if (effect == nullptr) {
        return;
    }
    SceneObject& object = effect->Owner();
    // An entity at the origin that faces along z, with a distance of 3, puts the effect at z = 3.
    object.SetPosition(GetPosition() + Owner().Forward() * fDistance);
    object.SetRotation(Owner().LocalRotation());
    effect->Play(fDelay, fExistTime, true);
    Scene::Main().AddWorldEffect(object);
}

void Entity::StopEffect(std::string_view name) {
    if (ActorEffect* effect = GetEffect(name)) {
        // GetEffect has found the entry, so the iterator is valid. The entry goes first, so that
        // nothing called below can find an effect that is being given back.
        _effects.erase(_effects.find(FxEffectPoolMgre::KeyOf(name)));
        effect->Stop();
        ResManager::DestroyEffect(*effect);
    }
}

ActorEffect* Entity::GetEffect(std::string_view name) const {
    const auto found = _effects.find(FxEffectPoolMgre::KeyOf(name));
    return found != _effects.end() ? found->second.Get() : nullptr;
}

void Entity::AddEffct(std::string_view strPath, ActorEffect& effect) {
    // Also true for a name whose effect is gone. The assignment then replaces the empty reference,
    // which a plain insert would keep.
    if (GetEffect(strPath) == nullptr) {
        _effects.insert_or_assign(std::string(FxEffectPoolMgre::KeyOf(strPath)), &effect);
    }
}

void Entity::StopAllEffects(std::string_view typeName) {
    // Walks a copy, so the loop stays valid if a stop changes the map. The text is compared with
    // the object's name, not with the key.
    for (const auto& [key, effect] : Effects(_effects)) {
        if (effect && Text::Contains(effect->Owner().Name(), typeName)) {
            effect->Stop();
        }
    }
}

void Entity::ClearEffect() {
    // Empties the map before the first effect is given back, so a nested call finds nothing to
    // give back twice.
    for (const auto& [key, effect] : std::exchange(_effects, {})) {
        if (effect) {
            ResManager::DestroyEffect(*effect);
        }
    }
}

bool Entity::PlayFootDir(std::string_view name, float delay) {
    // A marker that exists is only shown again; `name` and `delay` have no effect then.
    if (footDirEffect) {
        footDirEffect->Owner().SetActive(true);
        return true;
    }
    footDirEffect = ResManager::CreateActorEffect(name);
    // The reference stays empty, so the next call tries again.
    if (!footDirEffect) {
        return false;
    }
    footDirEffect->Owner().SetTag("footEffect");
    footDirEffect->Play(delay, 0, false);
    return true;
}

void Entity::ShowEffectDir(Vector3 point) {
    if (footDirEffect) {
        SceneObject& marker = footDirEffect->Owner();
        // Uses the marker's own height in place of the point's, so a higher or lower target does
        // not tilt it.
        marker.LookAt({point.x, marker.LocalPosition().y, point.z});
    }
}

void Entity::HideEffectDir() {
    if (footDirEffect) {
        // Only switched off: the reference is kept for PlayFootDir to show again.
        footDirEffect->Owner().SetActive(false);
    }
}

void Entity::MoveFootDir() {
    if (footDirEffect) {
        // The marker was never set up on the entity as its own effects are, so it is carried along
        // by hand, also while hidden.
        footDirEffect->Owner().SetPosition(GetPosition());
    }
}

} // namespace Vesk
