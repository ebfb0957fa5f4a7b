#pragma once

#include "host/binding/LuaObject.h"

namespace Vesk {

class CustomCircleList;

// Gives scripts the texture carousel on its object. It is no widget, and counts entries from 1.
class VUICustomCircleList : public LuaObject {
public:
    static void Bind(LuaBinding<VUICustomCircleList>& bind);

protected:
    void OnCreate() override;

private:
    void Lua_LoadTexture(ILuaState& lua);

    Ref<CustomCircleList> circleList;
};

} // namespace Vesk
