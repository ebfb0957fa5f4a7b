#pragma once

#include "host/binding/LuaModule.h"
#include "host/lua/LuaCallback.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenOptions.h"

namespace Vesk {

class LuaObject;
class MoveController;

// The "LuaItween" table, on the host's object: the scripts' tweens, screen fades and fly
// animations.
class LuaItween final : public Component {
public:
    static void Bind(LuaBinding<LuaItween>& bind);

    // Builds the table, once, and publishes it.
    void RefLua() { _table.Build<LuaItween>(this); }
    void UnrefLua() { _table.Release(); }
    // Pushes nothing when there is no table.
    void PushThis(ILuaState& lua) const;

    // Stops the oldest fly animation of that object.
    void StopFlyMove(const SceneObject& target);

    // Anything but a table reads as the zero vector, and as the empty list.
    static Vector3 GetVector3(ILuaState& lua, int index);
    static std::vector<Vector3> GetPath(ILuaState& lua, int index);

    // Reads the tween table at that index. Its functions go into the record, and it is for the
    // caller to have them called.
    static TweenOptions ItweenParamHasHTable(ILuaState& lua, int index, LuaObjWithCallFun& record);
    // The same, with callbacks that call those functions.
    static TweenOptions ItweenAdaptHasHTable(ILuaState& lua, int index);

protected:
    void OnStart() override;

private:
    void Lua_FlyAction(LuaObject* object, ILuaState& lua);

    LuaModule _table;
    Ref<MoveController> moveController;
};

} // namespace Vesk
