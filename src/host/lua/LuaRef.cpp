#include "host/lua/LuaRef.h"

#include "host/lua/LuaState.h"

#include <utility>

namespace Vesk {

LuaRef::LuaRef(ILuaState& lua, int index) : _epoch(LuaState::Epoch()) {
    lua.PushValue(index);
    _index = lua.L_RefRegistry();
}

LuaRef::LuaRef(LuaRef&& other) noexcept
    : _index(std::exchange(other._index, 0)), _epoch(other._epoch) {}

LuaRef& LuaRef::operator=(LuaRef&& other) {
    if (this != &other) {
        Release();
        _index = std::exchange(other._index, 0);
        _epoch = other._epoch;
    }
    return *this;
}

int LuaRef::Index() const {
    return LuaState::Instance() != nullptr && _epoch == LuaState::Epoch() ? _index : 0;
}

void LuaRef::PushThis(ILuaState& lua) const {
    if (*this) {
        lua.RawGetRegistry(_index);
    } else {
        lua.PushNil();
    }
}

void LuaRef::Release() {
    if (*this) {
        LuaState::Instance()->L_UnrefRegistry(_index);
    }
    _index = 0;
}

} // namespace Vesk
