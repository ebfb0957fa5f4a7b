#include "host/lua/ILuaState.h"

#include "host/lua/LuaState.h"
#include "platform/core/NativeCore.h"

#include <lua.hpp>

// Whatever can run a metamethod or raise goes through Protect. The common cases, which cannot, are
// done directly first.
namespace Vesk {
namespace {

// Gives the operation the table, then the values that were on top.
void PushTableBelow(lua_State* state, int table, int valueCount) {
    lua_pushvalue(state, table);
    lua_insert(state, -valueCount - 1);
}

bool IsPlainTable(lua_State* state, int index) {
    if (!lua_istable(state, index)) {
        return false;
    }
    const bool hasMetatable = lua_getmetatable(state, index) != 0;
    lua_pop(state, hasMetatable ? 1 : 0);
    return !hasMetatable;
}

bool IsSafeKey(lua_State* state, int index) {
    return lua_type(state, index) == LUA_TSTRING || lua_isinteger(state, index) != 0;
}

void PushKey(lua_State* state, std::string_view key) {
    lua_pushlstring(state, key.data(), key.size());
}

} // namespace

void ILuaState::Protect(lua_CFunction operation, int numArgs, int numResults) {
    lua_pushcfunction(m_lua, operation);
    lua_insert(m_lua, -numArgs - 1);
    Call(numArgs, numResults);
}

void ILuaState::RequireTable(int index) const {
    if (!IsTable(index)) {
        throw LuaError("attempt to index a {} value", TypeName(Type(index)));
    }
}

void ILuaState::CreateTable(int arraySize, int recordSize) {
    lua_createtable(m_lua, arraySize, recordSize);
}

void ILuaState::GetTable(int index) {
    const int table = lua_absindex(m_lua, index);
    // An index at the key itself is an absent argument that the key has been pushed into.
    if (table >= GetTop()) {
        Pop(1);
        throw LuaError("attempt to index a nil value");
    }
    if (IsTable(table)) {
        lua_pushvalue(m_lua, -1);
        if (lua_rawget(m_lua, table) != LUA_TNIL || IsPlainTable(m_lua, table)) {
            lua_replace(m_lua, -2);
            return;
        }
        Pop(1);
    }
    PushTableBelow(m_lua, table, 1);
    const auto get = [](lua_State* state) {
        lua_gettable(state, 1);
        return 1;
    };
    Protect(get, 2, 1);
}

void ILuaState::SetTable(int index) {
    if (IsPlainTable(m_lua, index) && IsSafeKey(m_lua, -2)) {
        lua_rawset(m_lua, index);
        return;
    }
    PushTableBelow(m_lua, index, 2);
    const auto set = [](lua_State* state) {
        lua_settable(state, 1);
        return 0;
    };
    Protect(set, 3, 0);
}

void ILuaState::GetField(int index, std::string_view key) {
    const int table = lua_absindex(m_lua, index);
    PushKey(m_lua, key);
    GetTable(table);
}

void ILuaState::GetFieldUtf8(int index, std::string_view key) {
    if (IsPlainTable(m_lua, index)) {
        lua_getfieldutf8(m_lua, index, LuaAPI::NativeUtf8FromString(key));
    } else {
        GetField(index, LuaAPI::CheckText(key));
    }
}

void ILuaState::SetField(int index, std::string_view key) {
    const int table = lua_absindex(m_lua, index);
    PushKey(m_lua, key);
    Insert(-2);
    SetTable(table);
}

void ILuaState::GetGlobal(std::string_view name) {
    lua_pushglobaltable(m_lua);
    GetField(-1, name);
    Remove(-2);
}

void ILuaState::SetGlobal(std::string_view name) {
    lua_pushglobaltable(m_lua);
    Insert(-2);
    SetField(-2, name);
    Pop(1);
}

void ILuaState::RawGet(int index) {
    RequireTable(index);
    lua_rawget(m_lua, index);
}

void ILuaState::RawSet(int index) {
    RequireTable(index);
    if (IsSafeKey(m_lua, -2)) {
        lua_rawset(m_lua, index);
        return;
    }
    PushTableBelow(m_lua, index, 2);
    const auto set = [](lua_State* state) {
        lua_rawset(state, 1);
        return 0;
    };
    Protect(set, 3, 0);
}

void ILuaState::RawGetI(int index, int n) {
    RequireTable(index);
    lua_rawgeti(m_lua, index, n);
}

void ILuaState::RawSetI(int index, int n) {
    RequireTable(index);
    lua_rawseti(m_lua, index, n);
}

void ILuaState::GetTableByName(int index, int nName) {
    luaL_get_table_name(m_lua, index, nName);
}

void ILuaState::SetTableByName(int index, int nKey, int nValue) {
    luaL_set_table_name(m_lua, index, nKey, nValue);
}

void ILuaState::SetRegistryNil(int nRefRegistry, int nKey) {
    lua_set_registry_nil(m_lua, nRefRegistry, nKey);
}

bool ILuaState::Next(int index) {
    RequireTable(index);
    PushTableBelow(m_lua, index, 1);
    const auto next = [](lua_State* state) { return lua_next(state, 1) != 0 ? 2 : 0; };
    Protect(next, 2, 2);
    const bool more = !IsNil(-2);
    Pop(more ? 0 : 2);
    return more;
}

int ILuaState::RawLen(int index) const {
    return static_cast<int>(lua_rawlen(m_lua, index));
}

void ILuaState::Len(int index) {
    PushValue(index);
    const auto length = [](lua_State* state) {
        lua_len(state, 1);
        return 1;
    };
    Protect(length, 1, 1);
}

int ILuaState::L_Len(int index) {
    Len(index);
    const int length = ToInteger(-1);
    Pop(1);
    return length;
}

void ILuaState::Concat(int count) {
    const auto concat = [](lua_State* state) {
        lua_concat(state, lua_gettop(state));
        return 1;
    };
    Protect(concat, count, 1);
}

bool ILuaState::GetMetaTable(int index) {
    return lua_getmetatable(m_lua, index) != 0;
}

bool ILuaState::SetMetaTable(int index) {
    return lua_setmetatable(m_lua, index) != 0;
}

int ILuaState::L_Ref(int table) {
    ++m_dwRefedCount;
    ++m_dwCurCount;
    return luaL_ref(m_lua, table);
}

void ILuaState::L_Unref(int table, int reference) {
    --m_dwCurCount;
    luaL_unref(m_lua, table, reference);
}

void ILuaState::RawGetRegistry(int reference) {
    lua_rawgeti(m_lua, LUA_REGISTRYINDEX, reference);
}

void ILuaState::L_UnrefRegistry(int& reference) {
    if (reference != 0) {
        L_Unref(LUA_REGISTRYINDEX, std::exchange(reference, 0));
    }
}

} // namespace Vesk
