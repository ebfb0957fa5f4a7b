#pragma once

#include "host/binding/LuaModule.h"

namespace Vesk {

class Actor;
struct AnimatorParameter;

// The "AnimManager" table: sets the parameters of an actor's animator, by name or by hash.
class AnimManager {
public:
    static void Bind(LuaBinding<AnimManager>& bind);
    static void RefLua() { _table.Build<AnimManager>(); }
    static void UnrefLua() { _table.Release(); }
    // Throws when there is no table.
    static void PushThis(ILuaState& lua);

    // These do nothing for an actor without an animator.
    static void SetFloat(Actor& pActor, AnimatorParameter parameter, float value);
    static void SetTrigger(Actor& pActor, AnimatorParameter parameter);
    static void SetBool(Actor& pActor, AnimatorParameter parameter, bool bValue);

private:
    inline static LuaModule _table;
};

} // namespace Vesk
