#pragma once

#include <cstdint>

namespace Vesk {

class ILuaState;

// Keeps a Lua value in the registry, and releases it exactly once. It may outlive the Lua state.
class LuaRef {
public:
    LuaRef() = default;
    // Keeps the value at that index, whatever it is.
    LuaRef(ILuaState& lua, int index);
    LuaRef(LuaRef&& other) noexcept;
    // Releases what it held, which is a call into Lua.
    LuaRef& operator=(LuaRef&& other);
    ~LuaRef() { Release(); }

    explicit operator bool() const { return Index() != 0; }
    // The registry reference; 0 for none.
    int Index() const;
    // Pushes nil for none.
    void PushThis(ILuaState& lua) const;
    void Release();

private:
    int _index = 0;
    std::uint32_t _epoch = 0;
};

} // namespace Vesk
