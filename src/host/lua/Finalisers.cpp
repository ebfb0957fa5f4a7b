#include "host/lua/Finalisers.h"

#include "host/lua/LuaStack.h"
#include "platform/base/Log.h"
#include "platform/base/ScriptErrors.h"

#include <lua.hpp>

#include <string>

namespace Vesk {
namespace {

// The registry's key of the list of kept objects, each followed by its finaliser.
const char kKeptKey = 0;
constexpr int kSlotsPerEntry = 2;
// Entries the list holds at first; it grows between frames, never while it is being filled.
constexpr int kFirstRoom = 64;

// The list's state, for the one state that scripts run on.
struct Kept {
    int count = 0;
    int room = 0;
    // Entries that found the list full and were put back to the collector instead.
    int givenBack = 0;
};
Kept kept;

void PushKept(lua_State* state) {
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kKeptKey);
}

void LogFailure(lua_State* state) {
    const std::string_view message =
        lua_type(state, -1) == LUA_TSTRING ? LuaStack::Bytes(state, -1) : "no message";
    Log::Warning("error in __gc metamethod ({})", message);
    lua_pop(state, 1);
}

// The finaliser and its object on the stack. A failure is logged, and never raised in the code
// whose allocation happened to run the collector.
void RunFinaliser(lua_State* state) {
    if (lua_pcall(state, 1, 0, 0) != LUA_OK) {
        LogFailure(state);
    }
}

// Into the list's array, which has room for it, so that this allocates nothing: it runs inside
// the collector, where a failure would lose the finaliser.
void Keep(lua_State* state) {
    PushKept(state);
    const int first = kept.count * kSlotsPerEntry;
    lua_pushvalue(state, 1);
    lua_rawseti(state, -2, first + 1);
    lua_pushvalue(state, lua_upvalueindex(1));
    lua_rawseti(state, -2, first + 2);
    lua_pop(state, 1);
    ++kept.count;
}

// Marks the object again for the collector, which allocates nothing, and finishes it at a later
// cycle: the same finaliser, run once.
void GiveBack(lua_State* state) {
    lua_getmetatable(state, 1);
    lua_setmetatable(state, 1);
    ++kept.givenBack;
}

// The `__gc` that the collector calls, with the script's finaliser as its upvalue.
int RunOrKeep(lua_State* state) {
    if (!ScriptErrors::IsCalled()) {
        lua_pushvalue(state, lua_upvalueindex(1));
        lua_pushvalue(state, 1);
        RunFinaliser(state);
    } else if (kept.count < kept.room) {
        Keep(state);
    } else {
        GiveBack(state);
    }
    return 0;
}

// Puts the wrapper in place of a Lua finaliser, once: a C finaliser is the host's own or already
// the wrapper.
void WrapFinaliser(lua_State* state, int metatable) {
    lua_pushliteral(state, "__gc");
    lua_rawget(state, metatable);
    if (lua_type(state, -1) != LUA_TFUNCTION || lua_iscfunction(state, -1) != 0) {
        lua_pop(state, 1);
        return;
    }
    lua_pushcclosure(state, RunOrKeep, 1);
    lua_pushliteral(state, "__gc");
    lua_insert(state, -2);
    lua_rawset(state, metatable);
}

void WrapGivenMetatable(lua_State* state) {
    if (lua_type(state, 2) == LUA_TTABLE) {
        WrapFinaliser(state, 2);
    }
    lua_settop(state, 2);
}

// As the base library's: a table, and a table or nil that replaces an unprotected metatable.
int Lua_SetMetatable(lua_State* state) {
    luaL_checktype(state, 1, LUA_TTABLE);
    const int given = lua_type(state, 2);
    luaL_argcheck(state, given == LUA_TNIL || given == LUA_TTABLE, 2, "nil or table expected");
    if (luaL_getmetafield(state, 1, "__metatable") != LUA_TNIL) {
        return luaL_error(state, "cannot change a protected metatable");
    }
    WrapGivenMetatable(state);
    lua_setmetatable(state, 1);
    return 1;
}

// As the debug library's: any value, and a table or nil.
int Lua_DebugSetMetatable(lua_State* state) {
    const int given = lua_type(state, 2);
    luaL_argcheck(state, given == LUA_TNIL || given == LUA_TTABLE, 2, "nil or table expected");
    WrapGivenMetatable(state);
    lua_setmetatable(state, 1);
    return 1;
}

void NewList(lua_State* state, int room) {
    lua_createtable(state, room * kSlotsPerEntry, 0);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kKeptKey);
    kept.room = room;
}

// Those kept while these run wait for the next time.
void RunEntries(lua_State* state, int count) {
    for (int entry = 0; entry < count; ++entry) {
        const int first = entry * kSlotsPerEntry;
        lua_rawgeti(state, 1, first + 2);
        lua_rawgeti(state, 1, first + 1);
        lua_pushnil(state);
        lua_rawseti(state, 1, first + 1);
        lua_pushnil(state);
        lua_rawseti(state, 1, first + 2);
        RunFinaliser(state);
    }
}

void MoveToFront(lua_State* state, int from) {
    const int slots = (kept.count - from) * kSlotsPerEntry;
    for (int slot = 1; slot <= slots; ++slot) {
        lua_rawgeti(state, 1, from * kSlotsPerEntry + slot);
        lua_rawseti(state, 1, slot);
        lua_pushnil(state);
        lua_rawseti(state, 1, from * kSlotsPerEntry + slot);
    }
    kept.count -= from;
}

// Makes room in a list that was full for twice what it was asked to hold, moving what it holds.
int Grow(lua_State* state) {
    const int slots = kept.count * kSlotsPerEntry;
    const int room = 2 * (kept.room + kept.givenBack);
    lua_createtable(state, room * kSlotsPerEntry, 0);
    for (int slot = 1; slot <= slots; ++slot) {
        lua_rawgeti(state, 1, slot);
        lua_rawseti(state, -2, slot);
    }
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kKeptKey);
    kept.room = room;
    kept.givenBack = 0;
    return 0;
}

int RunKept(lua_State* state) {
    PushKept(state);
    const int count = kept.count;
    RunEntries(state, count);
    MoveToFront(state, count);
    if (kept.givenBack > 0) {
        // Without room, the list keeps its size and the collector keeps the rest.
        lua_pushcfunction(state, Grow);
        lua_pushvalue(state, 1);
        if (lua_pcall(state, 1, 0, 0) != LUA_OK) {
            lua_pop(state, 1);
        }
    }
    return 0;
}

void Replace(lua_State* state, const char* name, lua_CFunction function) {
    lua_pushcfunction(state, function);
    lua_setfield(state, -2, name);
}

} // namespace

void Finalisers::Install(lua_State* state) {
    kept = Kept{};
    NewList(state, kFirstRoom);
    lua_pushglobaltable(state);
    Replace(state, "setmetatable", Lua_SetMetatable);
    if (lua_getfield(state, -1, "debug") == LUA_TTABLE) {
        Replace(state, "setmetatable", Lua_DebugSetMetatable);
    }
    lua_pop(state, 2);
}

void Finalisers::RunPending(lua_State* state) {
    if (kept.count == 0 && kept.givenBack == 0) {
        return;
    }
    lua_pushcfunction(state, RunKept);
    if (lua_pcall(state, 0, 0, 0) != LUA_OK) {
        LogFailure(state);
    }
}

} // namespace Vesk
