#pragma once

#include "host/binding/LuaBase.h"

#include <string>

namespace Vesk {

// The base of the skill editor's records: a table of its own with a name.
class LuaObjectClass : public LuaBase {
public:
    static void Bind(LuaBinding<LuaObjectClass>& bind);

    // How many were ever bound, and how many are bound now.
    static int CreatedCount() { return dwCreatedObjectCount; }
    static int BoundCount() { return dwCurObjectCount; }

    void UnrefLua() override;
    // Throws when not bound.
    void PushThis(ILuaState& lua) const;

protected:
    void ExtraRefLua() override;

    std::string szName = "LuaObjectClass";

private:
    inline static int dwCreatedObjectCount = 0;
    inline static int dwCurObjectCount = 0;
};

} // namespace Vesk
