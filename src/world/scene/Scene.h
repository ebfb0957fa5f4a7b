#pragma once

#include "host/binding/LuaModule.h"
#include "platform/render/lighting/Light.h"
#include "world/entities/EntityType.h"
#include "world/scene/EntityCache.h"
#include "world/scene/EntityTable.h"
#include "world/scene/RenderSettingDesc.h"
#include "world/scene/ShapeType.h"

#include <map>
#include <span>
#include <string_view>

namespace Vesk {

class Actor;
class ActorEffect;
class LuaCallback;
class LuaObject;

// The world that the scripts build: its entities by id, the questions asked about them, its light
// and its effects. The host holds the main scene, which it steps, and a story scene, which it does
// not. Each topic has a source file, with the functions that it gives the scene's table.
class Scene : public Object {
public:
    struct Neighbour {
        Entity* entity;
        float squaredDistance;
    };
    // Nearest first, and good until the next query.
    using Neighbours = std::span<const Neighbour>;

    static void Bind(LuaBinding<Scene>& bind);

    Scene();

    // The first scene made, which hears the events of all entities. None before the host's start.
    static Scene* Instance() { return _instance.Get(); }
    // The same, for code that cannot do without: throws when there is none.
    static Scene& Main() { return *_instance; }

    // Scene.cpp: the table and its events.

    // Builds the table, once, and lets the scripts' InitScene extend it.
    void RefLua();
    // Clears the scene too.
    void UnrefLua();
    // Logs an error and pushes nothing when there is no table.
    void PushThis(ILuaState& lua) const;
    const LuaRef& Table() const { return _table.Table(); }
    static Scene* GetSceneFromLuaTable(ILuaState& lua, int index);

    void OnHoverEntity(Entity& entity);
    void OnPickEntity(Entity& entity);
    void OnEnterRegion(const SceneObject& region, int actorId);
    void OnLeaveRegion(const SceneObject& region, int actorId);

    // The first active object of that name anywhere, made visible to the scripts.
    static LuaObject* FindObject(std::string_view name);

    // SceneEntities.cpp

    // Under its present id. Another entity of that id just leaves the scene's care.
    void AddEntity(Entity& entity);
    // Destroys it, or parks a cacheable one and deactivates that after the delay.
    bool RemoveEntity(int dwID, float fTime);
    void RemoveActor(Actor* pActor, float fTime);
    Entity* GetEntity(int dwEntityID) const { return _entities.Find(dwEntityID); }
    Actor* GetActor(int dwID) const;
    // Revives a parked entity, unless a live one has its id.
    Entity* GetCacheEntity(int dwEntityID);
    const EntityTable& GetEntities() const { return _entities; }
    SceneObject* GetMainPlayer() const;
    // What the entities hang under; none before the first is added.
    SceneObject* SceneRoot() const;
    void DestroyRoot();

    // Each gives the live entity of that id instead, when there is one of the right class.
    Entity* CreateEntity(std::string_view path, int dwID);
    // The actor has no skeleton yet.
    Actor* CreateActor(std::string_view szSkleton, int dwID, bool bCacheable);
    Entity& CreateEmptyObject(int dwID);

    // Once a frame: lets parked entities expire, and deactivates those whose delay has passed.
    void Update();
    void ClearEntity(bool bDeleteMain);
    void Clear();
    // For a new level: only the main player stays.
    void Reset();
    void HideAll();
    void ShowAll();
    void SetHeadPanelInDefaultState();

    // SceneQueries.cpp. Angles are in degrees; direction 0 is +z and 90 is +x.

    // Parameters 4 to 6 are those of the shape's own query. Other shapes hold nothing.
    Neighbours QueryEntity(int dwIgnoreID, EntityTypeMask dwTypeMask, ShapeType dwShapeType,
                           Vector3 center, float parm4, float parm5, float parm6);
    Neighbours QueryCircle(int ignoredId, EntityTypeMask mask, Vector3 center, float radius);
    Neighbours QueryFan(int ignoredId, EntityTypeMask mask, Vector3 center, float radius,
                        float fThea, float fDir);
    Neighbours QueryRect(int ignoredId, EntityTypeMask mask, Vector3 center, float fWidth,
                         float fLength, float fDir);
    Entity* FindNearst(const SceneObject& tPos, EntityType eType, float fRadius) const;
    // Where a straight move ends: a little short of the first wall or closed door.
    static Vector3 GetRecastColliderPos(Vector3 oriPos, Vector3 vecDir, float fDis,
                                        LayerMask nLayerMask);

    // ScenePaths.cpp

    // In a later frame the function gets the points, or nil when there is no path.
    static void PathFind(Vector3 start, Vector3 end, LuaCallback pfnOnFinded);

    // SceneEnvironment.cpp

    void PushRenderSetting();
    // Does nothing on an empty stack.
    void PopRenderSetting();
    // Looks for the level's main light and its shadow casters, unless they are known.
    void StoreLightInfo();
    void SetMainLightActive(bool isActive);
    void ShadowVisible(bool bVisible);
    // One of the game camera's preset shakes; a time above 0 replaces its length.
    static void Shake(int dwType, float fDelay, float fTime);
    // Pushes the game camera in, and back after the whole time.
    static void CameraMove(float hight, float runTime, float allTime, float delay);

    // SceneEffects.cpp. With bQHight, a position is put on the ground if there is any.

    // Gives its id, or 0. It is not played yet, and stays until the scene is cleared.
    int NewEffect(std::string_view name, Vector3 position, bool bQHight);
    void PlayEffect(int dwEffect);
    // A time of 0 keeps the effect's own.
    void PlayEffect(int dwEffect, Vector3 position, bool bQHight, float fTime = 0, float fDelay = 0,
                    bool bDestory = false);
    void StopEffect(int dwEffect);
    ActorEffect* GetEffect(int dwEffect) const;
    // Hangs it under the root of the effects, which belongs to the level.
    void AddWorldEffect(SceneObject& effect);

private:
    static void BindObjects(LuaBinding<Scene>& bind);
    static void BindEntities(LuaBinding<Scene>& bind);
    static void BindQueries(LuaBinding<Scene>& bind);
    static void BindPaths(LuaBinding<Scene>& bind);
    static void BindEnvironment(LuaBinding<Scene>& bind);
    static void BindEffects(LuaBinding<Scene>& bind);
    static void BindDoors(LuaBinding<Scene>& bind);

    void GatherInCircle(int ignoredId, EntityTypeMask mask, Vector3 center, float radius);
    Neighbours SortedByDistance();

    template <typename... Args>
    void SendEvent(std::string_view method, const Args&... args);
    void SendPointerEvent(std::string_view method, Entity& entity);

    bool IsMainPlayer(const Entity& entity) const;
    void DestroyEntity(Entity& entity);
    void DestroyEntities(const EntityCache::Entities& entities);
    EntityCache::Entities TakeLiveEntities(bool withMainPlayer);
    void SetLiveEntitiesVisible(bool visible);
    void ExpireCached();
    void ClearEffects();

    inline static Ref<Scene> _instance;

    LuaModule _table;

    EntityTable _entities;
    EntityCache _cache;
    float m_fLastDCheckTime = 0;
    bool m_bSceneVisible = true;
    Ref<SceneObject> m_objRoot;
    Ref<SceneObject> m_pMainPlayer;
    std::vector<Neighbour> _lstEntities; // the result of the latest query

    std::vector<RenderSettingDesc> m_renderSettings;
    Ref<SceneObject> _mainLight;
    std::vector<Ref<Light>> m_shadowLights;
    ShadowType m_eShadowType = ShadowType::Soft;

    std::map<int, Ref<ActorEffect>> _effects;
    int _dwEffectIDSeed = 0;
    Ref<SceneObject> m_effectRoot;
};

} // namespace Vesk
