/*
 * Registers the script functions that search, change and turn scene objects. Scripts hold a
 * LuaObject, and the functions go through its Owner to the scene object behind it; results travel
 * the other way through MakeVisible, which gives a plain scene object its script side. Most
 * functions accept a missing object and then do nothing or return no value, so scripts need not
 * check first. Components are addressed by class name through ComponentClass.
 */
#include "gameapi/GameTable.h"

#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "host/binding/LuaObject.h"
#include "host/tables/Util.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"

namespace Vesk {
namespace {

// MakeVisible takes a reference, so a search that found nothing has to be caught here.
LuaObject* VisibleOrNone(SceneObject* object) {
    return object != nullptr ? &LuaObject::MakeVisible(*object) : nullptr;
}

void Lua_RefLuaRecurisve(LuaObject* object) {
    if (object != nullptr) {
        Game::RefLuaRecurisve(object->Owner());
    }
}

std::optional<int> Lua_GetChildCount(LuaObject* object) {
    // A missing object gives no value instead of 0, so scripts can tell it from an object without
    // children.
    return object != nullptr ? std::optional(object->Owner().ChildCount()) : std::nullopt;
}

// Built in Lua straight away, with no list of the host's between, since scripts ask each frame.
int Lua_GetChildren(LuaObject* object, ILuaState& lua) {
    if (object == nullptr) {
        return 0;
    }
    const SceneObject& parent = object->Owner();
    // The table is created with room for every child, which spares Lua from growing it during the
    // loop.
    lua.CreateTable(parent.ChildCount(), 0);
    int index = 0;
    for (SceneObject& child : parent.Children()) {
        lua.Push(&LuaObject::MakeVisible(child));
        // The child was just pushed, so the table lies at -2. RawSetI pops the child and leaves
        // the table on top for the next round. The index is raised first, so the first child lands
        // at 1, as Lua lists expect.
        lua.RawSetI(-2, ++index);
    }
    return 1;
}

LuaObject* Lua_Find(std::string_view name) {
    return VisibleOrNone(SceneGraph::Find(name));
}

LuaObject* Lua_FindChild(LuaObject* object, std::string_view name) {
    return object != nullptr ? VisibleOrNone(object->Owner().FindChild(name)) : nullptr;
}

// Unlike FindChild, it gives only a child that scripts can see already.
LuaObject* Lua_GetChild(LuaObject& object, int index, std::string_view name) {
    constexpr int kByName = -1;
    const SceneObject& parent = object.Owner();
    // Indices count from 0, and -1 means a search by name. With three children, 0 to 2 and -1
    // pass, while 3 and -2 are logged and give null.
    if (index < kByName || index >= parent.ChildCount()) {
        Log::Error("Game Lua_GetChild Index out of range:{}:{}", index, parent.ChildCount());
        return nullptr;
    }
    const SceneObject* child = index == kByName ? parent.FindChild(name) : &parent.Child(index);
    return child != nullptr ? child->Get<LuaObject>() : nullptr;
}

void Lua_SetLayer(LuaObject* object, int layer) {
    if (object != nullptr) {
        Util::SetObjectLayer(object->Owner(), layer);
    }
}

LuaObject* Lua_AddComponent(LuaObject* object, std::string_view name) {
    if (object == nullptr) {
        return nullptr;
    }
    const ComponentClass* type = ComponentClass::Find(name);
    if (type == nullptr || !type->CanCreate()) {
        Game::LogWithTraceback(
            Log::Level::Warning,
            fmt::format("unhandled enum type in Lua_AddComponent type:{}", name));
        return nullptr;
    }
    // The component is added before its kind is known. One that is no LuaObject stays on the
    // object, but the script gets null for it and RefLua is not called here.
    auto* added = Cast<LuaObject>(&object->Owner().Add(*type));
    // Scripts rely on this: a camera added by its short name is not returned.
    if (added == nullptr || name == "LuaCamera") {
        return nullptr;
    }
    added->RefLua();
    return added;
}

// Gives null for a missing object, an unknown class and a component that is not there alike, so
// removing or enabling such a component quietly does nothing.
Component* FindComponent(LuaObject* object, std::string_view name) {
    const ComponentClass* type = ComponentClass::Find(name);
    return object != nullptr && type != nullptr ? object->Owner().Get(*type) : nullptr;
}

void Lua_RemoveComponent(LuaObject* object, std::string_view name) {
    if (Component* component = FindComponent(object, name)) {
        component->Destroy();
    }
}

void Lua_EnableComponent(LuaObject* object, std::string_view name, bool on) {
    if (Component* component = FindComponent(object, name)) {
        component->SetEnabled(on);
    }
}

void Lua_LookAt(LuaObject* object, ILuaState& lua) {
    constexpr int kTarget = 3;
    if (object == nullptr) {
        return;
    }
    // A table stands for a bound object, whose position is then faced; anything else is read as
    // coordinates. A table that yields no object leaves the rotation alone.
    if (!lua.IsTable(kTarget)) {
        object->Owner().LookAt(lua.To<Xyz>(kTarget));
    } else if (const LuaObject* target = lua.To<LuaObject*>(kTarget)) {
        object->TurnTowards(target->Owner().Position());
    }
}

void Lua_SetParent(LuaObject* object, LuaObject* parent, std::optional<bool> keepWorldPose) {
    if (object != nullptr && parent != nullptr) {
        // By default the local pose is kept, so the object moves along with its new parent: at
        // local (1, 0, 0) under an unrotated, unscaled parent at (10, 0, 0) it ends at (11, 0, 0)
        // in the world. A missing parent changes nothing, so this cannot detach an object.
        const Keep keep = keepWorldPose.value_or(false) ? Keep::WorldPose : Keep::LocalPose;
        object->Owner().SetParent(&parent->Owner(), keep);
    }
}

std::optional<Xyz> Lua_GetDirectToMouse(LuaObject* object) {
    if (object == nullptr) {
        return std::nullopt;
    }
    return Util::GetDirectToMouse(object->Owner());
}

Xyz Lua_GetMouseWorldPosition() {
    constexpr float kDistanceWithoutGround = 30;
    if (const std::optional<Vector3> ground = Util::HeightFromMouse()) {
        return *ground;
    }
    // The main camera is required only here, once no ground was found under the mouse. From origin
    // (0, 10, 0) with direction (0, 0, 1) the result is (0, 10, 30).
    const Ray ray = Require(Camera::Main()).ScreenPointToRay(Input::PointerPosition());
    return ray.origin + ray.direction * kDistanceWithoutGround;
}

} // namespace

void GameTable::BindObjects(LuaBinding<GameTable>& bind) {
    bind.Method("RefLuaRecurisve", Lua_RefLuaRecurisve);
    bind.Method("GetChildCount", Lua_GetChildCount);
    bind.Method("GetChildren", Lua_GetChildren);
    bind.Method("Find", Lua_Find);
    bind.Method("FindChild", Lua_FindChild);
    bind.Method("GetChild", Lua_GetChild);
    bind.Method("SetLayer", Lua_SetLayer);
    bind.Method("AddComponent", Lua_AddComponent);
    bind.Method("RemoveComponent", Lua_RemoveComponent);
    bind.Method("EnableComponent", Lua_EnableComponent);
    bind.Method("LookAt", Lua_LookAt);
    bind.Method("SetParent", Lua_SetParent);
    bind.Method("GetDirectToMouse", Lua_GetDirectToMouse);
    bind.Method("GetMouseWorldPosition", Lua_GetMouseWorldPosition);
}

} // namespace Vesk
