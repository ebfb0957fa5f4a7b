/*
 * Resolves what a script passes, a proxy or a path, to a scene object, and builds, reads, messages
 * or destroys objects through it. FindObject does the lookup and gives null on a miss;
 * ObjectArgument and ComponentArgument turn that miss into a LuaError. Those two stand outside the
 * unnamed namespace because the other probe files call them too.
 */
#include "harness/TestTable.h"

#include "host/binding/LuaObject.h"
#include "platform/assets/Assets.h"
#include "platform/render/Camera.h"
#include "platform/render/lighting/Light.h"
#include "platform/scene/SceneGraph.h"

// Lets scripts build scenes from JSON and look at what has no Lua face.
namespace Vesk::Testing {
namespace {

// Any object, active or not, of the path's first name; then the rest of the path below it.
SceneObject* FindAnywhere(std::string_view path) {
    // For "A/B/C" the walk looks for objects named "A" and asks each for "B/C" below it. Without a
    // slash the position is npos, and substr then yields the whole path.
    const std::size_t slash = path.find('/');
    SceneObject* found = nullptr;
    for (SceneObject& root : SceneGraph::Roots()) {
        root.ForEachInTree([&](SceneObject& each) {
            // The first hit is kept, though the walk runs on to the end. While FindChild gives
            // null, found stays null, so a later object of the same first name still gets its
            // turn.
            if (found == nullptr && each.Name() == path.substr(0, slash)) {
                found = slash == path.npos ? &each : each.FindChild(path.substr(slash + 1));
            }
        });
    }
    return found;
}

SceneObject* FindObject(ILuaState& lua, int index) {
    // A proxy is tried before a path. A value that is neither gives null, and the caller decides
    // whether that is an error.
    if (LuaObject* object = lua.To<LuaObject*>(index)) {
        return &object->Owner();
    }
    return lua.IsString(index) ? FindAnywhere(lua.ToText(index)) : nullptr;
}

LuaObject& Lua_Spawn(std::string_view json, ILuaState& lua) {
    SceneObject* parent = lua.IsNoneOrNil(3) ? nullptr : &ObjectArgument(lua, 3);
    const auto source = Template::Read(DataNode::Parse(json, "spawned"), "", Assets::Resolver());
    SceneObject& object = source->Root().Instantiate(parent);
    // The copy takes the name written in the JSON, so a script can find it again by that name.
    object.SetName(source->Root().Name());
    return LuaObject::MakeVisible(object);
}

int Lua_Inspect(ILuaState& lua) {
    // Uses FindObject and not ObjectArgument, so a script can check that an object is gone: it
    // gets nil instead of an error.
    const SceneObject* object = FindObject(lua, kFirstArgument);
    if (object == nullptr) {
        return lua.Push(nullptr);
    }
    lua.NewTable();
    lua.Put("name", object->Name());
    lua.Put("path", object->Path());
    lua.Put("tag", object->Tag());
    lua.Put("layer", object->Layer());
    lua.Put("active", object->IsActive());
    lua.Put("activeInTree", object->IsActiveInTree());
    lua.Put("position", object->Position());
    lua.Put("euler", object->Euler());
    lua.Put("localPosition", object->LocalPosition());
    lua.Put("localEuler", object->LocalEuler());
    lua.Put("localScale", object->LocalScale());
    std::vector<std::string> children;
    for (const SceneObject& child : object->Children()) {
        children.push_back(child.Name());
    }
    lua.Put("children", children);
    // This table sits on top of the outer one until SetField stores it there. Components of the
    // same class share one key, so the last one visited decides its value.
    lua.NewTable();
    for (const Component* component : object->GetAll<Component>()) {
        lua.Put(component->Class().Name(), component->IsEnabled());
    }
    lua.SetField(-2, "components");
    return 1;
}

// The fold tries the types in order and stops at the first whose typeid matches and whose push
// reports a value. A float field passes over bool, int and LayerMask and is then read as a float.
// With no match nothing is pushed and the result is false.
template <typename... Types>
bool PushAs(ILuaState& lua, const std::type_info& type, const void* value) {
    return ((type == typeid(Types) && lua.Push(*static_cast<const Types*>(value)) > 0) || ...);
}

int Lua_Field(ILuaState& lua) {
    // Index 3 holds the class name and index 4 the field's. An absent field and one of a type
    // outside the list below end in the same error.
    Component& component = ComponentArgument(lua, kFirstArgument, lua.ToText(3));
    const Field* field = component.Class().Declared().FindField(lua.ToText(4));
    if (field == nullptr ||
        !PushAs<bool, int, LayerMask, float, double, std::string, Vector2, Vector3, Color,
                ShadowType, RenderPath>(lua, field->type->type, field->address(&component))) {
        throw LuaError("{} has no plain field {}", component.Class().Name(), lua.ToText(4));
    }
    return 1;
}

// A script's number is sent as a float, so 3 arrives as 3.0f. A table has to stand for an object,
// or ObjectArgument throws; nil or a missing argument makes an empty message.
Message MessageArgument(ILuaState& lua, int index) {
    switch (lua.Type(index)) {
    case LuaType::Boolean:
        return lua.ToBoolean(index);
    case LuaType::Number:
        return lua.ToFloat(index);
    case LuaType::String:
        return lua.To<std::string>(index);
    case LuaType::Table:
        return Ref<Object>(&ObjectArgument(lua, index));
    default:
        return {};
    }
}

bool Lua_Send(ILuaState& lua) {
    return ObjectArgument(lua, kFirstArgument).Send(lua.ToText(3), MessageArgument(lua, 4));
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("Spawn", Lua_Spawn);
    bind.Method("Inspect", Lua_Inspect);
    bind.Method("Field", Lua_Field);
    bind.Method("Send", Lua_Send);
    bind.Method("Object", [](ILuaState& lua) -> LuaObject& {
        return LuaObject::MakeVisible(ObjectArgument(lua, kFirstArgument));
    });
    bind.Method("Destroy",
                [](ILuaState& lua) { ObjectArgument(lua, kFirstArgument).DestroyNow(); });
    bind.Method("LiveObjects", Object::LiveCount);
});

} // namespace

SceneObject& ObjectArgument(ILuaState& lua, int index) {
    SceneObject* object = FindObject(lua, index);
    if (object == nullptr) {
        throw LuaError("no such object: {}", lua.ToText(index));
    }
    return *object;
}

// An unknown class name and an object without that component fail with the same message, which
// gives the object's full path.
Component& ComponentArgument(ILuaState& lua, int index, std::string_view className) {
    const SceneObject& object = ObjectArgument(lua, index);
    const ComponentClass* type = ComponentClass::Find(className);
    Component* component = type != nullptr ? object.Get(*type) : nullptr;
    if (component == nullptr) {
        throw LuaError("{} has no {}", object.Path(), className);
    }
    return *component;
}

} // namespace Vesk::Testing
