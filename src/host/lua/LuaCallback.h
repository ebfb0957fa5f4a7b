#pragma once

#include "host/lua/LuaCall.h"
#include "host/lua/LuaRef.h"

namespace Vesk {

// A script's function, or none. As a parameter of a bound method it takes whatever was passed.
class LuaCallback : public LuaRef {
public:
    LuaCallback() = default;
    // Any value but a function gives none.
    LuaCallback(ILuaState& lua, int index)
        : LuaRef(lua.IsFunction(index) ? LuaRef(lua, index) : LuaRef()) {}

    void Assign(ILuaState& lua, int index) { *this = LuaCallback(lua, index); }

    // Empties this slot. `slot.Take().Call()` is a one-shot call that may install its successor.
    LuaCallback Take() { return std::move(*this); }

    // Returns whether there was a function and it succeeded. A failure is logged as a warning.
    template <typename... Args>
    bool Call(const Args&... args) const {
        return LuaCall::Function(*this).Run(args...);
    }
};

template <>
struct LuaValue<LuaCallback> {
    static constexpr LuaType kType = LuaType::Function;

    static LuaCallback Read(ILuaState& lua, int index) { return {lua, index}; }
    static void Push(ILuaState& lua, const LuaCallback& callback) { callback.PushThis(lua); }
};

// The script's functions for one tween.
struct LuaObjWithCallFun {
    LuaCallback dwConpleteFun;
    LuaCallback dwStartFun;
    LuaCallback dwUpdateFun;
};

} // namespace Vesk
