#pragma once

#include "platform/base/Object.h"

#include <lua.hpp>

#include <bit>
#include <string_view>

// The reads of the stack that every key and call from Lua makes, compiled into the entries that
// make them rather than called through the bridge. Only the host's own sources see Lua's header.
namespace Vesk::LuaStack {

// The object whose handle the value at that index is, if it still lives.
inline Object* ObjectAt(lua_State* state, int index) {
    return Object::Resolve(std::bit_cast<Handle>(lua_touserdata(state, index)));
}

// The same for the handle under that key of a table; none for anything else.
inline Object* ObjectField(lua_State* state, int table, int key) {
    if (!lua_istable(state, table)) {
        return nullptr;
    }
    lua_rawgeti(state, table, key);
    Object* object = ObjectAt(state, -1);
    lua_pop(state, 1);
    return object;
}

// The whole string, NULs included; no text for a value that is neither a string nor a number.
inline std::string_view Bytes(lua_State* state, int index) {
    std::size_t size = 0;
    const char* bytes = lua_tolstring(state, index, &size);
    return {bytes, size};
}

} // namespace Vesk::LuaStack
