#pragma once

#include "host/binding/LuaBound.h"
#include "host/lua/LuaStack.h"

// The bodies of __index and __newindex, which the entries from Lua compile in. Only the host's own
// sources include this.
namespace Vesk {

int LuaBound::Lua_ObjectMetaReader(ILuaState& lua, LuaBound* self) {
    const std::string_view bytes = LuaStack::Bytes(lua.GetLuaPtr(), 2);
    if (self == nullptr || bytes.data() == nullptr) {
        return 0;
    }
    if (self->WidgetReadOper(lua, bytes)) {
        return 1;
    }
    return ReadTextKey(lua, *self, bytes);
}

// Lua passes exactly the table, the key and the value; a script that calls __newindex itself may
// not. A declared writer reads the value at its index, where an absent one reads as nil, so the
// stack is set to those three only for what works on its top.
int LuaBound::Lua_ObjectMetaWriter(ILuaState& lua, LuaBound* self) {
    // Scripts rely on this: reading the key as text stores a numeric one under its text.
    const std::string_view bytes = LuaStack::Bytes(lua.GetLuaPtr(), 2);
    if (self != nullptr && (bytes.data() == nullptr || !self->WidgetWriteOper(lua, bytes))) {
        WriteOtherKey(lua, *self, bytes);
    }
    return 0;
}

} // namespace Vesk
