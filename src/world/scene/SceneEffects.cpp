/*
 * Creates, plays, stops and clears the scene's effects, which scripts hold by integer id.
 * NewEffect loads an effect, hangs it under a shared root and files it in _effects; playing and
 * stopping look the id up again and do nothing when it is gone. ClearEffects destroys the effects
 * and then the root, which the next NewEffect builds anew.
 */
#include "world/scene/Scene.h"

#include "effects/instances/ActorEffect.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

Vector3 Place(Vector3 position, bool onGround) {
    if (onGround) {
        // Where the query finds no ground, the height passed in is kept.
        position.y = Util::QueryHeight(position.x, position.z).value_or(position.y);
    }
    return position;
}

std::optional<int> Lua_NewEffect(Scene& self, std::string_view path, Xyz position,
                                 std::optional<bool> onGround) {
    const int id = self.NewEffect(path, position, onGround.value_or(false));
    return id != 0 ? std::optional(id) : std::nullopt;
}

void Lua_PlayEffect(Scene& self, std::optional<int> id, Xyz position, std::optional<bool> onGround,
                    ILuaState& lua) {
    // The position counts only if a number follows the id. Otherwise the effect plays where it
    // already is and is not moved.
    if (id && lua.IsNumber(kFirstArgument + 1)) {
        self.PlayEffect(*id, position, onGround.value_or(false));
    } else if (id) {
        self.PlayEffect(*id);
    }
}

} // namespace

void Scene::BindEffects(LuaBinding<Scene>& bind) {
    bind.Method("NewEffectI", Lua_NewEffect);
    bind.Method("PlayEffect", Lua_PlayEffect);
    bind.Method("StopEffect", &Scene::StopEffect);
}

int Scene::NewEffect(std::string_view name, Vector3 position, bool bQHight) {
    ActorEffect* effect = ResManager::CreateActorEffect(name);
    if (effect == nullptr) {
        Log::Warning("Load Effect failed, name is{}", name);
        return 0;
    }
    AddWorldEffect(effect->Owner());
    effect->Setup(nullptr);
    effect->Owner().SetLocalPosition(Place(position, bQHight));
    // Counted up before use: with a seed starting at 0 the first id is 1, which leaves 0 free as
    // the sign of a failed load.
    effect->SetID(++_dwEffectIDSeed);
    _effects.emplace(effect->ID(), effect);
    return effect->ID();
}

void Scene::PlayEffect(int dwEffect, Vector3 position, bool bQHight, float fTime, float fDelay,
                       bool bDestory) {
    if (ActorEffect* effect = GetEffect(dwEffect)) {
        effect->Owner().SetLocalPosition(Place(position, bQHight));
        effect->Play(fDelay, fTime, bDestory);
    }
}

void Scene::PlayEffect(int dwEffect) {
    if (ActorEffect* effect = GetEffect(dwEffect)) {
        effect->Play(0, 0, false);
    }
}

void Scene::StopEffect(int dwEffect) {
    if (ActorEffect* effect = GetEffect(dwEffect)) {
        effect->Stop();
    }
}

ActorEffect* Scene::GetEffect(int dwEffect) const {
    const auto found = _effects.find(dwEffect);
    return found != _effects.end() ? found->second.Get() : nullptr;
}

void Scene::AddWorldEffect(SceneObject& effect) {
    if (!m_effectRoot) {
        m_effectRoot = &SceneObject::Create("SceneEffectes");
    }
    effect.SetParent(m_effectRoot.Get());
}

void Scene::ClearEffects() {
    // The map is emptied before the first effect is destroyed, so a lookup made during the
    // destruction finds no dying entry.
    for (const auto& [id, effect] : std::exchange(_effects, {})) {
        if (effect) {
            ResManager::DestroyEffect(*effect);
        }
    }
    if (const Ref<SceneObject> root = std::exchange(m_effectRoot, nullptr)) {
        root->Destroy();
    }
}

} // namespace Vesk
