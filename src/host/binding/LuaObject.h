#pragma once

#include "host/binding/LuaBound.h"
#include "host/lua/LuaCallback.h"
#include "platform/scene/Component.h"

namespace Vesk {

// The base of every component that scripts can see. Each has one proxy table; its methods come from
// the global table of its class, and its properties from the keys that the class declares.
class LuaObject : public Component, public LuaBound {
public:
    static void Bind(LuaBinding<LuaObject>& bind);

    LuaObject() : LuaBound(static_cast<Object&>(*this)) {}

    // Publishes T's method table and its reader under the LuaName that T declares.
    template <typename T>
    static void RegistClass(ILuaState& lua) {
        RegistClass(lua, typeid(T));
    }
    // That of the nearest class that declares one.
    std::string_view GetLuaClassName() const;

    // Does nothing when bound, or without a Lua context.
    virtual void RefLua();
    // Releases the callbacks and the proxy. A proxy that a script holds goes on working.
    virtual void UnrefLua();
    // Throws when not bound.
    void PushThis(ILuaState& lua) const;
    bool AnswersToTable() const { return true; }

    // None for anything but the proxy of a live object.
    static LuaObject* GetLuaObject(ILuaState& lua, int index);
    static LuaObject* ObjectThis(ILuaState& lua) { return GetLuaObject(lua, 1); }
    // The object's LuaObject, bound; a plain one is added when it has none.
    static LuaObject& MakeVisible(SceneObject& object);

    // The host's pointer pick sends MouseEnter in every frame in which the pointer rests here.
    void MouseEnter();
    void MouseExit();
    virtual void MouseDown();
    static LuaObject* HoverObject() { return _pHoverObject.Get(); }

    // The resource manager calls this before it destroys the object.
    virtual void PreDestroy() {}

    // Faces the point and keeps only the turn about the vertical axis.
    void TurnTowards(const Vector3& point);

    // A direction to turn towards smoothly; zero for none.
    Vector3 LookDir{0};

protected:
    // Subclasses that override these call them too.
    void OnCreate() override;
    void OnDestroy() override;

    virtual void OnMouseHover(bool /*bHover*/) {}

private:
    static void RegistClass(ILuaState& lua, const std::type_info& type);
    static void RegistGlobals(ILuaState& lua);
    static void BindMethods(LuaBinding<LuaObject>& bind);
    static void BindKeys(LuaBinding<LuaObject>& bind);
    static HostFunction SharedWriter();
    // Those of every proxy, which finds its object in the table.
    static int Lua_ReadSharedKey(ILuaState& lua);
    static int Lua_WriteSharedKey(ILuaState& lua);

    void Lua_LookAt(LuaObject* target, std::optional<bool> smoothly);
    void HangUnder(LuaObject* parent);

    inline static Ref<LuaObject> _pHoverObject;

    LuaCallback _pfnMouseDown;
    LuaCallback _pfnMouseHover;
};

} // namespace Vesk
