#pragma once

#include "host/lua/LuaRef.h"

#include <typeinfo>

namespace Vesk {

class Object;
template <typename T>
class LuaBinding;

// Builds and holds a plain table of functions, such as "Util", from a VESK_LUA_MODULE's Bind.
class LuaModule {
public:
    // Does nothing when the table exists. Methods of T act on `self`. A module that has a LuaName
    // is published as that global.
    template <typename T>
    void Build(const Object* self = nullptr) {
        Build(typeid(T), self);
    }
    void Release() { _luaIndex.Release(); }

    bool IsBound() const { return static_cast<bool>(_luaIndex); }
    const LuaRef& Table() const { return _luaIndex; }
    // Pushes nil when there is no table.
    void PushThis(ILuaState& lua) const { _luaIndex.PushThis(lua); }

private:
    void Build(const std::type_info& type, const Object* self);

    LuaRef _luaIndex;
};

} // namespace Vesk
