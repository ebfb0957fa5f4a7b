#pragma once

#include "host/binding/LuaBound.h"
#include "platform/base/Object.h"

#include <memory>
#include <utility>

namespace Vesk {

// The base of script-visible objects that are not part of the scene, such as material handles and
// head panels. The host owns them, until Destroy or the end of the Lua context; others hold a Ref.
class LuaBase : public Object, public LuaBound {
public:
    static void Bind(LuaBinding<LuaBase>& bind);

    // Makes one and binds it.
    template <typename T, typename... Args>
    static T& Create(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    // Unbinds the object and ends it; its memory lasts until the end of the frame.
    void Destroy();
    static void DestroyAll();

    // Does nothing when bound, or without a Lua context.
    void RefLua() { BindOwnTable(); }
    // Afterwards the old table is no argument any more, although its own methods still work.
    virtual void UnrefLua() { Unbind(); }
    // Throws when not bound.
    void PushThis(ILuaState& lua) const;
    bool AnswersToTable() const { return IsBound(); }

    static LuaBase* GetLuaBaseObject(ILuaState& lua, int index);

protected:
    LuaBase() : LuaBound(static_cast<Object&>(*this)) {}

private:
    static LuaBase& Adopt(std::unique_ptr<LuaBase> object);
    std::string FullTypeName() const;
};

} // namespace Vesk
