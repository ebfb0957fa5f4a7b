/*
 * Lets scripts block and free passages by closing and opening doors. Two of the bound functions
 * take the scene object itself, two look a wall up by name, and both pairs end in the same Close
 * and Open helpers. These helpers accept null, so a failed lookup by name costs a warning and
 * changes nothing.
 */
#include "world/scene/Scene.h"

#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "platform/scene/SceneGraph.h"
#include "world/triggers/DoorController.h"

namespace Vesk {
namespace {

// Any object becomes a door when it is first closed.
void Close(SceneObject* object) {
    if (object != nullptr) {
        object->GetOrAdd<DoorController>().SetState(false);
    }
}

// Unlike closing, opening adds no controller: an object without one has no door to open and is
// left as it is.
void Open(SceneObject* object) {
    if (auto* door = object != nullptr ? object->Get<DoorController>() : nullptr) {
        door->SetState(true);
    }
}

SceneObject* OwnerOf(const LuaObject* object) {
    return object != nullptr ? &object->Owner() : nullptr;
}

SceneObject* FindWall(std::string_view name, std::string_view caller) {
    SceneObject* wall = SceneGraph::Find(name);
    if (wall == nullptr) {
        Log::Warning("warn: {} wall name: {} can not find.", caller, name);
    }
    return wall;
}

void Lua_EnableObstacle(ILuaState& lua) {
    if (const std::optional<std::string_view> name = lua.ToString(kFirstArgument)) {
        Close(FindWall(*name, "Lua_EnableObstacle"));
    }
}

void Lua_DisableObstacle(std::string_view name) {
    Open(FindWall(name, "Lua_DisableObstacle"));
}

} // namespace

void Scene::BindDoors(LuaBinding<Scene>& bind) {
    bind.Method("AddObstacle", [](LuaObject* object) { Close(OwnerOf(object)); });
    bind.Method("DeleteObstacle", [](LuaObject* object) { Open(OwnerOf(object)); });
    bind.Method("EnableObstacle", Lua_EnableObstacle);
    bind.Method("DisableObstacle", Lua_DisableObstacle);
}

} // namespace Vesk
