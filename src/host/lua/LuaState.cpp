#include "host/lua/LuaState.h"

#include "platform/base/Log.h"
#include "platform/core/ScriptHeap.h"

#include <lua.hpp>

#include <array>
#include <bit>

namespace Vesk {
namespace {

std::array<char, LuaAPI::NativeBufferSize> NativeBuffer;

// The message of Lua's own memory errors.
constexpr const char* kNoMemory = "not enough memory";

// The registry's list of free references lives at a key of its own, which the first release would
// add. Added now, it makes every release a plain store, which cannot run out of memory: a
// reference may then be released in a destructor.
void KeepFreeReferenceList(lua_State* state) {
    constexpr int kFreeList = 0;
    lua_pushinteger(state, 0);
    lua_rawseti(state, LUA_REGISTRYINDEX, kFreeList);
}

} // namespace

LuaState::LuaState(lua_State* state) : ILuaState(state) {
    if (m_instance != nullptr) {
        throw Vesk::Error("now only support on instance");
    }
    m_instance = this;
    ++m_epoch;
    lua_atpanic(state, Lua_Panic);
    KeepFreeReferenceList(state);
}

LuaState::~LuaState() {
    Close();
}

void LuaState::Close() {
    if (m_instance == this) {
        m_instance = nullptr;
    }
    m_lua = nullptr;
}

int LuaState::Lua_DispatchFun(lua_State* state) {
    return Lua_DispatchTo<CallByNumber>(state);
}

int LuaState::CallByNumber(ILuaState& lua) {
    const void* function = lua_touserdata(lua.GetLuaPtr(), lua_upvalueindex(1));
    return HostFunction::Call(std::bit_cast<std::uintptr_t>(function), lua);
}

bool LuaState::PushError(lua_State* state, const std::exception& error) {
    lua_settop(state, 0);
    luaL_where(state, 1);
    if (dynamic_cast<const LuaError*>(&error) == nullptr) {
        Log::Warning("{}{}", lua_tostring(state, -1), error.what());
        return false;
    }
    lua_pushstring(state, error.what());
    return true;
}

void LuaState::PushNoMemory(lua_State* state) {
    lua_settop(state, 0);
    lua_pushstring(state, kNoMemory);
}

int LuaState::RaiseError(lua_State* state) {
    lua_concat(state, lua_gettop(state));
    return lua_error(state);
}

int LuaState::Lua_Panic(lua_State* state) {
    const char* text = lua_tostring(state, -1);
    const std::string message = text != nullptr ? text : "";
    lua_pop(state, 1);
    throw Vesk::Error("Lua Panic {0}", message);
}

std::unique_ptr<LuaState> LuaAPI::NewState(lua_State* pWarpLua) {
    return std::make_unique<LuaState>(pWarpLua != nullptr ? pWarpLua : ScriptHeap::NewState());
}

std::string_view LuaAPI::CheckText(std::string_view text) {
    if (text.size() >= NativeBufferSize) {
        throw Error("a text of {} bytes is too long for Lua; the limit is {}", text.size(),
                    NativeBufferSize - 1);
    }
    return text.substr(0, text.find('\0'));
}

const char* LuaAPI::NativeUtf8FromString(std::string_view text) {
    const std::string_view passed = CheckText(text);
    NativeBuffer[passed.copy(NativeBuffer.data(), passed.size())] = '\0';
    return NativeBuffer.data();
}

} // namespace Vesk
