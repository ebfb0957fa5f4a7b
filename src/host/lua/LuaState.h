#pragma once

#include "host/lua/ILuaState.h"

#include <memory>

namespace Vesk {

// The process's one bridge to a native state, which it never closes.
class LuaState final : public ILuaState {
public:
    // Throws while another bridge is open.
    explicit LuaState(lua_State* state);
    ~LuaState();

    // None while no bridge is open.
    static LuaState* Instance() { return m_instance; }
    // Counts the bridges ever opened, so that a reference can tell that its own is gone.
    static std::uint32_t Epoch() { return m_epoch; }

    void Close();

    // The C function behind every host function. A host error becomes a warning and no results.
    static int Lua_DispatchFun(lua_State* state);
    // The same for a function fixed when compiled, which needs no looking up.
    template <int (*Function)(ILuaState&)>
    static int Lua_DispatchTo(lua_State* state) {
        return Dispatch(state, Function);
    }

private:
    static int Dispatch(lua_State* state, int (*function)(ILuaState&));
    static int CallByNumber(ILuaState& lua);
    static int Lua_Panic(lua_State* state);

    inline static LuaState* m_instance = nullptr;
    inline static std::uint32_t m_epoch = 0;
};

template <int (*Function)(ILuaState&)>
HostFunction HostFunction::Direct() {
    return HostFunction(Function, &LuaState::Lua_DispatchTo<Function>);
}

// The static side of the bridge: its factory, and the limit on text that passes to Lua.
class LuaAPI {
public:
    // Terminator included.
    static constexpr std::size_t NativeBufferSize = 131072;

    // Without a state to wrap, makes a fresh one that the caller must close.
    static std::unique_ptr<LuaState> NewState(lua_State* pWarpLua);

    // What Lua gets of the text: all before the first NUL. Throws for one that is too long.
    static std::string_view CheckText(std::string_view text);
    // The same as a C string, good until the next call.
    static const char* NativeUtf8FromString(std::string_view text);
};

} // namespace Vesk
