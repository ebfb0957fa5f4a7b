/*
 * Adds a name and two counters to a LuaBase object. Binding raises both counters and unbinding
 * lowers only the current one; they are static, so all derived classes share them.
 */
#include "tools/skills/LuaObjectClass.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Log.h"

namespace Vesk {

VESK_LUA_CLASS(LuaObjectClass, LuaBase);

void LuaObjectClass::Bind(LuaBinding<LuaObjectClass>& bind) {
    bind.Method("TestLuaObjectClassFunc",
                [] { Log::Warning("@@@@!!!!!!!! Lua_TestLuaObjectClassFunc"); });
    bind.DropInheritedKeys();
    bind.Property("name", &LuaObjectClass::szName);
}

void LuaObjectClass::ExtraRefLua() {
    LuaBase::ExtraRefLua();
    ++dwCreatedObjectCount;
    ++dwCurObjectCount;
}

void LuaObjectClass::UnrefLua() {
    // Checked before the base call, so the state on entry decides, and releasing an unbound object
    // leaves the count alone.
    if (IsBound()) {
        --dwCurObjectCount;
    }
    LuaBase::UnrefLua();
}

void LuaObjectClass::PushThis(ILuaState& lua) const {
    if (!IsBound()) {
        throw Error("LuaObject PushThis Failed obj name {0}", szName);
    }
    LuaBase::PushThis(lua);
}

} // namespace Vesk
