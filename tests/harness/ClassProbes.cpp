/*
 * Describes the Lua bindings from the inside, so that a script can list the registered classes
 * with their methods and keys and then find live objects to try them on. Classes gives the
 * descriptions, BoundObjects and MakeHandles supply the objects, and ClassOf tells which class an
 * object belongs to.
 */
#include "harness/TestTable.h"

#include "camera/handles/LuaMaterial.h"
#include "camera/handles/LuaRenderTexture.h"
#include "platform/scene/SceneGraph.h"
#include "resources/ResManager.h"
#include "tools/skills/SkillEditManager.h"
#include "ui/framework/VUIRoot.h"

// Lets scripts see the live registrations, so that a test can reach every member there is.
namespace Vesk::Testing {
namespace {

// Leaves one new table on top of the stack, which Lua_Classes relies on to store it.
void PushClass(ILuaState& lua, const LuaClass& luaClass) {
    const LuaMembers& members = luaClass.Members();
    std::vector<std::string_view> methods;
    for (const LuaMembers::Method& method : members.Methods()) {
        methods.push_back(method.name);
    }
    std::vector<std::string_view> keys;
    for (const auto& [key, accessors] : members.Keys()) {
        keys.push_back(key);
    }
    // Sorting gives scripts the same order whatever order the members keep their keys in.
    std::ranges::sort(keys);
    const ComponentClass* component = ComponentClass::Find(luaClass.Name());
    lua.NewTable();
    lua.Put("name", luaClass.Name());
    lua.Put("luaName", members.LuaName());
    // A component class that cannot be created, such as an abstract one, is reported as no
    // component.
    lua.Put("isComponent", component != nullptr && component->CanCreate());
    lua.Put("methods", methods);
    lua.Put("keys", keys);
}

int Lua_Classes(ILuaState& lua) {
    lua.NewTable();
    int count = 0;
    for (const LuaClass* luaClass : LuaClass::All()) {
        PushClass(lua, *luaClass);
        // The class table is on top and the list just below it, at -2. Storing pops the class
        // table, so the list is on top again for the next round; indices start at 1.
        lua.RawSetI(-2, ++count);
    }
    return 1;
}

// None for anything but the table of a live object.
std::optional<std::string> Lua_ClassOf(ILuaState& lua) {
    const Object* object = lua.ToUserDataField(kFirstArgument, nLuaRefName);
    return object != nullptr ? std::optional(TypeName(typeid(*object))) : std::nullopt;
}

std::vector<LuaObject*> Lua_BoundObjects() {
    std::vector<LuaObject*> bound;
    for (SceneObject& root : SceneGraph::Roots()) {
        // Walks each root's whole tree, since one object can carry several bound components.
        root.ForEachInTree([&](SceneObject& each) {
            for (LuaObject* object : each.GetAll<LuaObject>()) {
                if (object->IsBound()) {
                    bound.push_back(object);
                }
            }
        });
    }
    return bound;
}

VUIRoot* Lua_PanelOf(LuaObject& widget) {
    return widget.Owner().GetInParents<VUIRoot>();
}

// What a game's scripts have no function to make.
std::vector<LuaBase*> Lua_MakeHandles() {
    SkillEditManager::RefLua();
    return {&ResManager::CreateRenderTarget(16, 16, -1, -1), ResManager::CreateMaterial("Lit")};
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("Classes", Lua_Classes);
    bind.Method("ClassOf", Lua_ClassOf);
    bind.Method("BoundObjects", Lua_BoundObjects);
    bind.Method("PanelOf", Lua_PanelOf);
    bind.Method("MakeHandles", Lua_MakeHandles);
});

} // namespace
} // namespace Vesk::Testing
