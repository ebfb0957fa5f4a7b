/*
 * Ties a scene to its Lua table and passes events on to it. RefLua must run before events are
 * sent: it builds the table, stores the scene's pointer in it and calls InitScene; UnrefLua undoes
 * this. Hover and pick events choose their method by entity type and pass a check of the mouse,
 * while region events go straight to SendEvent. The free functions let scripts find objects by
 * name and switch them on or off.
 */
#include "world/scene/Scene.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/scene/SceneGraph.h"
#include "world/entities/Entity.h"

namespace Vesk {
namespace {

constexpr std::string_view kNoTable = "Scene.PushThis failed _luaIndex zero";

// The methods of the scene's table that hear of the pointer; empty for none.
struct PointerMethods {
    std::string_view hover;
    std::string_view pick;
};

PointerMethods PointerMethodsOf(EntityType type) {
    switch (type) {
    case EntityType::Entity:
        return {"OnHoverEntity", "OnPickEntity"};
    case EntityType::Npc:
    case EntityType::Monster:
        return {"OnHoverNpc", "OnPickNpc"};
    case EntityType::Player:
        return {"OnHoverPlayer", "OnPickPlayer"};
    default:
        // Empty names make SendPointerEvent drop the event, so other types are silent without an
        // error.
        return {};
    }
}

LuaObject* Lua_GetSceneObject(Scene& self) {
    SceneObject* root = self.SceneRoot();
    return root != nullptr ? &LuaObject::MakeVisible(*root) : nullptr;
}

void Lua_SetSceneObjectEnable(std::string_view name, bool enable) {
    const SceneObject* parent = name.empty() ? nullptr : SceneGraph::Find(name);
    // Switches the direct children and leaves the parent as it is. A missing parent ends the loop
    // before its first step.
    for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
        parent->Child(i).SetActive(enable);
    }
}

// Switches what the level keeps under its object "Effect".
void SwitchLevelEffect(std::optional<std::string_view> name, bool active) {
    const SceneObject* effects = SceneGraph::Find("Effect");
    if (!name || effects == nullptr) {
        return;
    }
    if (SceneObject* child = effects->FindChild(*name)) {
        child->SetActive(active);
    } else {
        Log::Warning("warn: {} wall name: {} can not find.",
                     active ? "Lua_EnableObject" : "Lua_DisableObject", *name);
    }
}

} // namespace

VESK_LUA_MODULE(Scene);

void Scene::Bind(LuaBinding<Scene>& bind) {
    BindObjects(bind);
    BindEntities(bind);
    BindQueries(bind);
    BindPaths(bind);
    BindEnvironment(bind);
    BindEffects(bind);
    BindDoors(bind);
}

void Scene::BindObjects(LuaBinding<Scene>& bind) {
    bind.Method("FindObject", &Scene::FindObject);
    bind.Method("GetSceneObject", Lua_GetSceneObject);
    bind.Method("SetSceneObjectEnable", Lua_SetSceneObjectEnable);
    bind.Method("EnableObject",
                [](ILuaState& lua) { SwitchLevelEffect(lua.ToString(kFirstArgument), true); });
    bind.Method("DisableObject",
                [](ILuaState& lua) { SwitchLevelEffect(lua.ToString(kFirstArgument), false); });
}

Scene::Scene() {
    // A scene made later does not displace the first, so Instance and Main keep their meaning when
    // a second one exists.
    if (!_instance) {
        _instance = this;
    }
}

void Scene::RefLua() {
    if (_table.IsBound()) {
        return;
    }
    // Comes before PushThis, which pushes nothing while the table is unbound.
    _table.Build<Scene>(this);
    ILuaState& lua = Require(Game::LuaApi());
    const LuaStackGuard guard(lua);
    PushThis(lua);
    lua.PushLightUserData(*this);
    // The pointer is on top of the stack and the table just below it, hence -2.
    // GetSceneFromLuaTable reads this same field.
    lua.RawSetI(-2, nLuaRefName);
    // Last, so that InitScene meets a table that already leads back to its scene.
    LuaCall::Global("InitScene").IfDefined().Run(*this);
}

void Scene::UnrefLua() {
    if (!_table.IsBound()) {
        return;
    }
    // Done while the table is still bound, so that an event sent during the clearing would still
    // find it.
    Clear();
    // Scripts may hold the table longer than the scene does; without the pointer it no longer
    // leads back here. This needs the table's index, so it precedes the release.
    Require(Game::LuaApi()).SetRegistryNil(Table().Index(), nLuaRefName);
    _table.Release();
}

void Scene::PushThis(ILuaState& lua) const {
    if (_table.IsBound()) {
        _table.PushThis(lua);
    } else {
        Game::LogWithTraceback(Log::Level::Error, kNoTable);
    }
}

Scene* Scene::GetSceneFromLuaTable(ILuaState& lua, int index) {
    return Cast<Scene>(lua.ToUserDataField(index, nLuaRefName));
}

template <typename... Args>
void Scene::SendEvent(std::string_view method, const Args&... args) {
    // A method the scripts have not defined is passed over quietly, but a missing table is logged
    // as an error.
    if (_table.IsBound()) {
        LuaCall::Method(*this, method).IfDefined().Run(args...);
    } else {
        Game::LogWithTraceback(Log::Level::Error, kNoTable);
    }
}

void Scene::SendPointerEvent(std::string_view method, Entity& entity) {
    // While the mouse is on the UI, neither hovering nor picking reaches the scripts.
    if (!method.empty() && !Util::IsMouseOnUI()) {
        SendEvent(method, entity);
    }
}

void Scene::OnHoverEntity(Entity& entity) {
    SendPointerEvent(PointerMethodsOf(entity.GetEntityType()).hover, entity);
}

void Scene::OnPickEntity(Entity& entity) {
    SendPointerEvent(PointerMethodsOf(entity.GetEntityType()).pick, entity);
}

void Scene::OnEnterRegion(const SceneObject& region, int actorId) {
    // The scripts get the region's name, not the object.
    SendEvent("OnEnterRegion", region.Name(), actorId);
}

void Scene::OnLeaveRegion(const SceneObject& region, int actorId) {
    // The scripts' method is called OnExitRegion, unlike the one here.
    SendEvent("OnExitRegion", region.Name(), actorId);
}

LuaObject* Scene::FindObject(std::string_view name) {
    SceneObject* object = SceneGraph::Find(name);
    return object != nullptr ? &LuaObject::MakeVisible(*object) : nullptr;
}

} // namespace Vesk
