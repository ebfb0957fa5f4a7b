#include "host/lua/ILuaState.h"

#include "host/lua/LuaState.h"
#include "platform/core/NativeCore.h"

#include <lua.hpp>

namespace Vesk {

ThreadStatus ILuaState::PCall(int numArgs, int numResults, int errFunc) {
    const int status = lua_pcall(m_lua, numArgs, numResults, errFunc);
    return status == LUA_OK ? ThreadStatus::Ok : ThreadStatus::ErrRun;
}

void ILuaState::Call(int numArgs, int numResults) {
    if (PCall(numArgs, numResults) != ThreadStatus::Ok) {
        Error();
    }
}

void ILuaState::Error() {
    const std::string message = ErrorText(-1);
    Pop(1);
    throw LuaError("{}", message);
}

std::string ILuaState::ErrorText(int index) {
    if (const auto text = ToString(index)) {
        return std::string(*text);
    }
    return fmt::format("(the error is a {} value)", TypeName(Type(index)));
}

ThreadStatus ILuaState::L_DoString(std::string_view code) {
    int status = luaL_loadstring(m_lua, LuaAPI::NativeUtf8FromString(code));
    if (status == LUA_OK) {
        status = lua_pcall(m_lua, 0, LUA_MULTRET, 0);
    }
    return static_cast<ThreadStatus>(status);
}

ThreadStatus ILuaState::L_DoFile(std::string_view fileName) {
    if (luaL_loadfilex(m_lua, LuaAPI::NativeUtf8FromString(fileName), nullptr) != LUA_OK) {
        return ThreadStatus::ErrRun;
    }
    return PCall(0, LUA_MULTRET);
}

ThreadStatus ILuaState::L_LoadBytes(std::string_view bytes, std::string_view name) {
    const char* chunkName = LuaAPI::NativeUtf8FromString(name);
    if (luaL_loadbufferx(m_lua, bytes.data(), bytes.size(), chunkName, nullptr) != LUA_OK) {
        return ThreadStatus::ErrErr;
    }
    return PCall(0, LUA_MULTRET);
}

void ILuaState::L_OpenLibs() {
    luaL_openlibs(m_lua);
}

std::string ILuaState::PrintLuaStack(std::string_view info) {
    const LuaStackGuard guard(*this);
    GetGlobal("debug");
    if (IsTable(-1)) {
        GetField(-1, "traceback");
    }
    if (!IsFunction(-1)) {
        return std::string(info);
    }
    PushString(info);
    PushInteger(1);
    Call(2, 1);
    return std::string(ToText(-1));
}

std::int64_t ILuaState::GetTime() const {
    return luaL_get_time(m_lua);
}

} // namespace Vesk
