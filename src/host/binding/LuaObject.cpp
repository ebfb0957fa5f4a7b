/*
 * Gives scene objects a face in Lua: a LuaObject owns a small proxy table that points back to it
 * and serves as its own metatable. RegistClass has to publish a class's method table and reader
 * before RefLua builds proxies that use them. A read of a key that the proxy lacks tries the
 * method table first and then the host, while a write of such a key goes straight to the host.
 * OnDestroy ends the hover, cuts the pointer back and releases the proxy, in that order.
 */
#include "host/binding/LuaObject.h"

#include "host/binding/LuaBinding.h"
#include "host/binding/LuaBoundEntries.h"
#include "host/lua/LuaContex.h"
#include "host/lua/LuaState.h"
#include "host/tables/Util.h"

namespace Vesk {
namespace {

// An object's table holds its back-pointer, and is its own metatable with __index and __newindex.
constexpr int kOwnFields = 3;

// Methods are found here, in Lua; only what is no method costs a call into the host.
constexpr std::string_view kReaderText = "\r\n"
                                         "function _G.{0}(tb,key)\r\n"
                                         "                local v = {1}[key];\r\n"
                                         "                if v then return v end\r\n"
                                         "                return __NativeMetaReader(tb,key);\r\n"
                                         "    end\r\n";

// The class name __NativeObject gives __NativeObject_mr, the global that RegistClass defines and
// RefLua looks up.
std::string GetMetaReadMethod(std::string_view className) {
    return fmt::format("{}_mr", className);
}

// What ObjectThis gives, read in place for the entries of keys.
[[gnu::always_inline]] inline LuaObject* ProxyObject(ILuaState& lua) {
    // Lua passes the table as the first argument of both metamethods, hence index 1.
    return CastScripted<LuaObject>(LuaStack::ObjectField(lua.GetLuaPtr(), 1, nLuaRefName));
}

} // namespace

VESK_COMPONENT(LuaObject, Component);
VESK_LUA_CLASS(LuaObject, void);

void LuaObject::Bind(LuaBinding<LuaObject>& bind) {
    bind.LuaName("__NativeObject");
    BindMethods(bind);
    BindKeys(bind);
}

void LuaObject::BindMethods(LuaBinding<LuaObject>& bind) {
    auto object = bind.OnOwner();
    object.Method("SetLocalPosition", [](SceneObject& self, Xyz to) { self.SetLocalPosition(to); });
    object.Method("GetLocalPosition", [](SceneObject& self) { return Xyz(self.LocalPosition()); });
    object.Method("SetLocalRotate", [](SceneObject& self, Xyz to) { self.SetLocalEuler(to); });
    object.Method("GetLocalRotate", [](SceneObject& self) { return Xyz(self.LocalEuler()); });
    bind.Method("LookAt", &LuaObject::Lua_LookAt);
    object.Method("SetParent", [](SceneObject& self, LuaObject* parent) {
        // A nil parent is ignored here; scripts detach an object by writing nil to its parent key.
        if (parent != nullptr) {
            self.SetParent(&parent->Owner());
        }
    });
}

void LuaObject::BindKeys(LuaBinding<LuaObject>& bind) {
    auto object = bind.OnOwner();
    bind.Read("typeinfo", [](LuaObject& self) {
        return fmt::format("{} (Vesk.{})", self.Owner().Name(), self.Class().Name());
    });
    bind.RefuseWrite("typeinfo", "LuaObject set typeinfo failed ready only!");
    object.Property("name", &SceneObject::Name, &SceneObject::SetName);
    object.Property("tag", &SceneObject::Tag, &SceneObject::SetTag);
    object.Property("active", &SceneObject::IsActive, &SceneObject::SetActive);
    object.Property("layer", &SceneObject::Layer, &SceneObject::SetLayer);
    object.Read("position", &SceneObject::Position);
    bind.RefuseWrite("position", "LuaObject set position failed ready only!");
    // A write takes one number and builds the vector from it, while localScale takes a whole
    // vector.
    object.Property("scale", &SceneObject::LocalScale,
                    [](SceneObject& self, float scale) { self.SetLocalScale(Vector3(scale)); });
    // Scripts rely on this: the scale is read as "localScales" and written as "localScale".
    object.Read("localScales", &SceneObject::LocalScale);
    object.Write("localScale", [](SceneObject& self, std::optional<Vector3> scale) {
        if (scale) {
            self.SetLocalScale(*scale);
        } else {
            Log::Warning("LuaObject set localScales attribute parm table excepted.");
        }
    });
    object.Read("parent", [](SceneObject& self) {
        // Reading this key can add a LuaObject to the parent, and a root object gives nil.
        return self.Parent() != nullptr ? &MakeVisible(*self.Parent()) : nullptr;
    });
    bind.Write("parent", &LuaObject::HangUnder);
    bind.Callback("onMouseDown", &LuaObject::_pfnMouseDown);
    bind.Callback("onMouseHover", &LuaObject::_pfnMouseHover);
    object.Read("childCount", &SceneObject::ChildCount);
}

void LuaObject::RegistClass(ILuaState& lua, const std::type_info& type) {
    LuaContex& context = Require(LuaContex::Current());
    const LuaMembers& members = LuaClass::Of(type).Members();
    const std::string_view name = members.LuaName();
    LuaState::Entered([&] {
        const TableRegistration registration(context);
        members.Install(context);
        lua.SetGlobal(name);
        // The name is pasted into Lua source, so it must be a valid identifier. The reader looks
        // up __NativeMetaReader only when it runs, so that global may be set after this.
        if (lua.L_DoString(fmt::format(kReaderText, GetMetaReadMethod(name), name)) !=
            ThreadStatus::Ok) {
            lua.Error();
        }
        if (type == typeid(LuaObject)) {
            RegistGlobals(lua);
        }
    });
}

// Each is the whole body of its entry from Lua, and compiled into it.
[[gnu::always_inline]] inline int LuaObject::Lua_ReadSharedKey(ILuaState& lua) {
    return Lua_ObjectMetaReader(lua, ProxyObject(lua));
}

[[gnu::always_inline]] inline int LuaObject::Lua_WriteSharedKey(ILuaState& lua) {
    return Lua_ObjectMetaWriter(lua, ProxyObject(lua));
}

void LuaObject::RegistGlobals(ILuaState& lua) {
    static const HostFunction reader = HostFunction::Direct<Lua_ReadSharedKey>();
    lua.PushHostFunction(reader);
    lua.SetGlobal("__NativeMetaReader");
    lua.PushHostFunction(SharedWriter());
    lua.SetGlobal("__NativeMetaWriter");
    lua.PushInteger(nLuaRefName);
    lua.SetGlobal("_nObjectRef");
}

HostFunction LuaObject::SharedWriter() {
    static const HostFunction writer = HostFunction::Direct<Lua_WriteSharedKey>();
    return writer;
}

std::string_view LuaObject::GetLuaClassName() const {
    return Members().LuaName();
}

void LuaObject::RefLua() {
    if (IsBound() || LuaContex::Current() == nullptr || !IsAlive()) {
        return;
    }
    LuaState::Entered([this] {
        ILuaState& lua = *LuaContex::Current()->Lua();
        const LuaStackGuard guard(lua);
        // Made to the size of what it holds, so that it is built without growing.
        lua.CreateTable(0, kOwnFields);
        PutBackPointer(lua);
        // If the class was not registered before, this pushes nil and the proxy is left without
        // __index.
        lua.GetGlobal(GetMetaReadMethod(GetLuaClassName()));
        lua.SetField(-2, "__index");
        lua.PushHostFunction(SharedWriter());
        lua.SetField(-2, "__newindex");
        lua.PushValue(-1);
        // Done last, since once the table is its own metatable, setting a new field would go
        // through __newindex to the host. The copy pushed above is used up, which leaves the table
        // on top for LuaRef.
        lua.SetMetaTable(-2);
        _luaIndex = LuaRef(lua, -1);
    });
}

void LuaObject::UnrefLua() {
    Unbind();
}

void LuaObject::PushThis(ILuaState& lua) const {
    if (!IsBound()) {
        throw Error("LuaObject PushThis Failed obj name {0}", Util::ParentObjectNames(Owner()));
    }
    _luaIndex.PushThis(lua);
}

LuaObject* LuaObject::GetLuaObject(ILuaState& lua, int index) {
    return lua.To<LuaObject*>(index);
}

LuaObject& LuaObject::MakeVisible(SceneObject& object) {
    LuaObject& visible = object.GetOrAdd<LuaObject>();
    // OnCreate binds a new component, so this matters for one created before there was a Lua
    // context or unbound since.
    visible.RefLua();
    return visible;
}

void LuaObject::MouseEnter() {
    _pfnMouseHover.Call(*this, true);
    // The callback may have destroyed the object, which must then not be recorded as hovered.
    if (IsAlive()) {
        _pHoverObject = this;
        OnMouseHover(true);
    }
}

void LuaObject::MouseExit() {
    // Cleared first, or a callback that destroys the object would hear of the exit twice.
    _pHoverObject = nullptr;
    _pfnMouseHover.Call(*this, false);
    if (IsAlive()) {
        OnMouseHover(false);
    }
}

void LuaObject::MouseDown() {
    _pfnMouseDown.Call(*this);
}

void LuaObject::TurnTowards(const Vector3& point) {
    Owner().LookAt(point);
    // Euler angles of (20, 90, 5) after LookAt become (0, 90, 0).
    Owner().SetLocalEuler({0, Owner().LocalEuler().y, 0});
}

void LuaObject::OnCreate() {
    RefLua();
}

void LuaObject::OnDestroy() {
    // Comes first, while the proxy still leads to the object and the hover callback is not yet
    // released.
    if (_pHoverObject == this) {
        MouseExit();
    }
    if (IsBound()) {
        // A script may hold the proxy for longer than the object lives, so its back-pointer is
        // cleared. This needs the registry index, and so has to precede UnrefLua.
        LuaState::Instance()->SetRegistryNil(_luaIndex.Index(), nLuaRefName);
    }
    UnrefLua();
}

// Scripts rely on this: false asks for the smooth turn just as true does.
void LuaObject::Lua_LookAt(LuaObject* target, std::optional<bool> smoothly) {
    if (target == nullptr) {
        return;
    }
    if (smoothly.has_value()) {
        // Nothing turns here; only the direction is stored. From (0, 0, 0) towards (3, 0, 4) it is
        // (0.6, 0, 0.8).
        LookDir = Math::Normalized(target->Owner().Position() - Owner().Position());
    } else {
        TurnTowards(target->Owner().Position());
    }
}

void LuaObject::HangUnder(LuaObject* parent) {
    SceneObject& object = Owner();
    if (parent == nullptr) {
        object.SetParent(nullptr);
        return;
    }
    // Saved and put back so that the object keeps its local placement whatever SetParent does to
    // it: a local position of (1, 0, 0) is (1, 0, 0) again under the new parent. Scale is not
    // restored, and detaching above restores nothing.
    const Vector3 position = object.LocalPosition();
    const Quaternion rotation = object.LocalRotation();
    object.SetParent(&parent->Owner());
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
}

} // namespace Vesk
