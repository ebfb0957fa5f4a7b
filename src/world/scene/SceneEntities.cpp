/*
 * Keeps the scene's entities in two places: the live table _entities and the _cache of parked
 * ones. Creating hands back what is already live under the id, or files a new entity through
 * AddEntity. Removing parks a cacheable entity and destroys any other, and GetCacheEntity brings a
 * parked one back to life. Update expires parked entities by the main player's position.
 * ClearEntity, Clear and Reset empty both places, though Reset leaves a live main player in the
 * table.
 */
#include "world/scene/Scene.h"

#include "actors/Actor.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/base/Clock.h"
#include "platform/base/ScriptErrors.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

constexpr float kExpiryInterval = 0.8f;

// The first argument as an id: a number as it is, and a text by its hash.
std::optional<int> ReadId(ILuaState& lua) {
    // The order matters for a value that passes both tests: it is then read as a number and not
    // hashed.
    if (lua.IsNumber(kFirstArgument)) {
        return lua.ToInteger(kFirstArgument);
    }
    if (lua.IsString(kFirstArgument)) {
        return Util::GetStringHash(lua.ToText(kFirstArgument));
    }
    return std::nullopt;
}

Actor* Lua_CreateActor(Scene& self, ILuaState& lua) {
    const std::optional<int> id = ReadId(lua);
    if (!id) {
        Log::Warning("scene create actor failed not pass actor id");
        return nullptr;
    }
    return self.CreateActor(lua.ToText(kFirstArgument + 1), *id, lua.ToBoolean(kFirstArgument + 2));
}

Ref<Entity> Lua_CreateEmptyObject(Scene& self, ILuaState& lua) {
    // Without a usable id the object gets id 0. CreateEmptyObject returns what is live under an
    // id, so a second call without one yields the first object again while that is still live.
    Entity& entity = self.CreateEmptyObject(ReadId(lua).value_or(0));
    ResManager::CallActorExtent(entity);
    return &entity;
}

void Lua_AddEntity(Scene& self, Entity* entity) {
    if (entity != nullptr) {
        self.AddEntity(*entity);
    }
}

std::vector<Entity*> Lua_GetAllEntity(Scene& self, double types) {
    const auto mask = Math::Saturate<EntityTypeMask>(types);
    std::vector<Entity*> found;
    for (const auto& [id, entity] : self.GetEntities()) {
        if (entity && IsInMask(entity->GetEntityType(), mask)) {
            found.push_back(entity.Get());
        }
    }
    return found;
}

} // namespace

void Scene::BindEntities(LuaBinding<Scene>& bind) {
    bind.Method("CreateActorI", Lua_CreateActor);
    bind.Method("RemoveActor", &Scene::RemoveActor);
    // Scripts rely on this: the result is the last argument.
    bind.Method("SetMainPlayer", [](Scene& self, Actor* actor, ILuaState&) {
        if (actor == nullptr) {
            return 0;
        }
        self.m_pMainPlayer = &actor->Owner();
        return 1;
    });
    bind.Method("CreateEntityI", [](Scene& self, std::string_view path, std::optional<int> id) {
        return self.CreateEntity(path, id.value_or(0));
    });
    bind.Method("CreateEmptyObject", Lua_CreateEmptyObject);
    bind.Method("AddEntity", Lua_AddEntity);
    bind.Method("RemoveEntity",
                [](Scene& self, int id, float delay) { self.RemoveEntity(id, delay); });
    bind.Method("GetEntity", &Scene::GetEntity);
    bind.Method("GetPlayer", &Scene::GetEntity);
    bind.Method("GetCacheEntity", &Scene::GetCacheEntity);
    bind.Method("GetAllEntity", Lua_GetAllEntity);
    bind.Method("ClearEntity", &Scene::ClearEntity);
    bind.Method("Clear", &Scene::Clear);
    bind.Method("Reset", &Scene::Reset);
    bind.Method("HideAll", &Scene::HideAll);
    bind.Method("ShowAll", &Scene::ShowAll);
    bind.Method("SetCahceParm", [](Scene& self, float deleteDistance, float cacheTime) {
        self._cache.SetLimits(deleteDistance, cacheTime);
    });
}

// Files the entity as live under the id it carries, so the id must be set before the call. The
// cache then lets go of the entity and cancels a deactivation still due for that id, which could
// otherwise switch the object off while it is in use.
void Scene::AddEntity(Entity& entity) {
    _entities.Put(entity.GetID(), entity);
    _cache.Forget(entity);
    _cache.CancelDeactivation(entity.GetID());
    if (!m_objRoot) {
        m_objRoot = &SceneObject::Create("SceneObjects");
        m_objRoot->KeepAcrossLevels();
    }
    entity.Owner().SetParent(m_objRoot.Get());
    // An entity added while the scene is hidden becomes hidden too, so HideAll also covers later
    // arrivals.
    entity.SetVisible(m_bSceneVisible);
}

// Works on live entities only: a second call with the same id finds nothing and returns false,
// even while the entity is parked. When parking pushes out an older entity, that one is destroyed
// here, as the cache no longer holds it.
bool Scene::RemoveEntity(int dwID, float fTime) {
    Entity* entity = _entities.Take(dwID);
    if (entity == nullptr) {
        return false;
    }
    if (!entity->Cacheable()) {
        DestroyEntity(*entity);
    } else if (Entity* older = _cache.Park(dwID, *entity, fTime)) {
        DestroyEntity(*older);
    }
    return true;
}

void Scene::RemoveActor(Actor* pActor, float fTime) {
    if (pActor != nullptr) {
        RemoveEntity(pActor->GetID(), fTime);
    }
}

Actor* Scene::GetActor(int dwID) const {
    return Cast<Actor>(GetEntity(dwID));
}

// Moves a parked entity back to the live table and switches its object on. If the id is already
// live, the cache is not touched and the result is null, so null does not mean that the id is
// unknown.
Entity* Scene::GetCacheEntity(int dwEntityID) {
    Entity* entity = GetEntity(dwEntityID) == nullptr ? _cache.Take(dwEntityID) : nullptr;
    if (entity != nullptr) {
        _entities.Put(dwEntityID, *entity);
        entity->Owner().SetActive(true);
    }
    return entity;
}

SceneObject* Scene::GetMainPlayer() const {
    return m_pMainPlayer.Get();
}

SceneObject* Scene::SceneRoot() const {
    return m_objRoot.Get();
}

void Scene::DestroyRoot() {
    // Forgotten at once, or an entity added later in this frame would go down with it.
    if (const Ref<SceneObject> root = std::exchange(m_objRoot, nullptr)) {
        root->Destroy();
    }
}

Entity* Scene::CreateEntity(std::string_view path, int dwID) {
    if (Entity* existing = GetEntity(dwID)) {
        return existing;
    }
    // Scripts rely on this: their hook for a new entity still sees the id 0.
    Entity* entity = ResManager::CreateEntity(path, 0);
    if (entity != nullptr) {
        // Must come before AddEntity, which files the entity under the id it has at that moment.
        entity->SetID(dwID);
        AddEntity(*entity);
    }
    return entity;
}

Actor* Scene::CreateActor(std::string_view szSkleton, int dwID, bool bCacheable) {
    if (Actor* existing = GetActor(dwID)) {
        return existing;
    }
    Actor& actor = ResManager::CreateEmptyActor(szSkleton);
    // A dead actor is dropped before it gets an id, so it never enters the live table.
    if (!actor.IsAlive()) {
        return nullptr;
    }
    actor.SetCacheable(bCacheable);
    actor.SetID(dwID);
    AddEntity(actor);
    return &actor;
}

Entity& Scene::CreateEmptyObject(int dwID) {
    if (Entity* existing = GetEntity(dwID)) {
        Log::Info("CreateEmptyObject...already exists");
        return *existing;
    }
    SceneObject::AdmitNew<Entity>();
    Entity& entity = SceneObject::Create("empty").Add<Entity>();
    entity.SetID(dwID);
    AddEntity(entity);
    return entity;
}

void Scene::Update() {
    if (Clock::Time() - m_fLastDCheckTime >= kExpiryInterval) {
        m_fLastDCheckTime = Clock::Time();
        _entities.DropDestroyed();
        ExpireCached();
    }
    _cache.DeactivateDue();
}

void Scene::ExpireCached() {
    // Expiry is measured from the main player, so without one nothing expires and parked entities
    // stay in the cache.
    if (m_pMainPlayer) {
        DestroyEntities(_cache.TakeExpired(m_pMainPlayer->LocalPosition()));
    }
}

void Scene::ClearEntity(bool bDeleteMain) {
    DestroyEntities(TakeLiveEntities(bDeleteMain));
    DestroyEntities(_cache.TakeAll());
    // Needed for a main player whose object was in neither list, since DestroyEntity forgets only
    // the one it destroys.
    if (bDeleteMain) {
        m_pMainPlayer = nullptr;
    }
}

void Scene::Clear() {
    m_renderSettings.clear();
    // The current settings become the only saved entry, so a later PopRenderSetting returns to the
    // state at the time of the clear.
    PushRenderSetting();
    ClearEntity(true);
    ClearEffects();
}

void Scene::Reset() {
    const auto report = [](std::string_view failure) {
        Log::Write(Log::Level::Error, failure);
        Game::LogWithTraceback(Log::Level::Error, "!!!!! Scene.Reset Error !!!!!!!");
    };
    for (const Ref<Entity>& entity : TakeLiveEntities(false)) {
        auto destroy = [&] {
            // A standard exception ends here, inside the function handed to ScriptErrors::Stop,
            // while Stop returns a script failure as text. Both end in the same report, and the
            // loop goes on with the next entity.
            try {
                DestroyEntities({entity});
            } catch (const std::exception& error) {
                report(error.what());
            }
        };
        // The entities are out of the list: one that fails must not cost the others.
        if (const std::optional<std::string> failure = ScriptErrors::Stop(destroy)) {
            report(*failure);
        }
    }
    DestroyEntities(_cache.TakeAll());

    // These belong to the level that was left.
    _effects.clear();
    m_effectRoot = nullptr;
    _mainLight = nullptr;
    m_shadowLights.clear();

    PushRenderSetting();
    // Must follow the clearing of _mainLight above, because the search is skipped while a main
    // light is stored.
    StoreLightInfo();
}

void Scene::HideAll() {
    SetLiveEntitiesVisible(false);
    for (const Ref<Entity>& entity : _cache.All()) {
        if (entity) {
            entity->SetVisible(false);
        }
    }
}

void Scene::ShowAll() {
    SetLiveEntitiesVisible(true);
    for (const Ref<Entity>& parked : _cache.All()) {
        // Only the renderers of active objects are switched.
        if (Entity* entity = parked.Get()) {
            entity->Owner().SetActive(true);
            entity->SetVisible(true);
            entity->Owner().SetActive(false);
        }
    }
}

void Scene::SetLiveEntitiesVisible(bool visible) {
    m_bSceneVisible = visible;
    // The loop runs over a copy of the table, so entities may be added or removed during
    // SetVisible without upsetting it.
    for (const auto& [id, entity] : EntityTable(_entities)) {
        if (entity) {
            entity->SetVisible(visible);
        }
    }
}

void Scene::SetHeadPanelInDefaultState() {
    for (const auto& [id, entity] : EntityTable(_entities)) {
        if (entity) {
            entity->SetUIPanelOnDefaultState();
        }
    }
}

// Compares scene objects, because m_pMainPlayer refers to the actor's owner and not to the actor.
bool Scene::IsMainPlayer(const Entity& entity) const {
    return m_pMainPlayer == &entity.Owner();
}

// Swaps the table for an empty one and puts the main player back if it is to stay. The caller can
// thus destroy the rest while _entities is already in its final state. Entries whose entity is
// gone are handed over as well, and the caller has to skip them as DestroyEntities does.
EntityCache::Entities Scene::TakeLiveEntities(bool withMainPlayer) {
    EntityCache::Entities taken;
    for (const auto& [id, entity] : std::exchange(_entities, {})) {
        if (!withMainPlayer && entity && IsMainPlayer(*entity)) {
            _entities.Put(entity->GetID(), *entity);
        } else {
            taken.push_back(entity);
        }
    }
    return taken;
}

void Scene::DestroyEntity(Entity& entity) {
    if (IsMainPlayer(entity)) {
        // Forgotten before the destruction, so code that runs during it cannot reach the dying
        // object through m_pMainPlayer.
        m_pMainPlayer = nullptr;
    }
    ResManager::DestroyEntity(&entity);
}

void Scene::DestroyEntities(const EntityCache::Entities& entities) {
    for (const Ref<Entity>& entity : entities) {
        if (entity) {
            DestroyEntity(*entity);
        }
    }
}

} // namespace Vesk
