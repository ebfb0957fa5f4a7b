/*
 * Lets scripts drive the animator parameters of any actor through one shared table. Each Lua
 * setter has ReadAddress check the actor and the parameter, then reads its value and calls the C++
 * setter of the same name. Wrong arguments end in a warning and no change, whereas an actor
 * without an animator is passed over silently.
 */
#include "actors/AnimManager.h"

#include "actors/Actor.h"
#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"

namespace Vesk {
namespace {

constexpr int kActorIndex = 2;
constexpr int kParameterIndex = 3;
constexpr int kValueIndex = 4;

// Holds the actor by reference, so it is meant for the length of one call and not for keeping.
struct Addressed {
    Actor& actor;
    AnimatorParameter parameter;
};

// What a setter's arguments name. None after a warning.
std::optional<Addressed> ReadAddress(ILuaState& lua, std::string_view function) {
    Actor* actor = lua.To<Actor*>(kActorIndex);
    if (actor == nullptr) {
        Log::Warning("Call AnimManaget {} Failed, Parm 1 Actor Object Excepted.", function);
        return std::nullopt;
    }
    const bool isName = lua.IsString(kParameterIndex);
    // Anything that is neither text nor a number is refused here, so the conversion below has just
    // two cases: a name or a ready hash.
    if (!isName && !lua.IsNumber(kParameterIndex)) {
        Log::Warning("Unknow Type When Call AnimManager {} Function.", function);
        return std::nullopt;
    }
    return isName ? Addressed{*actor, lua.ToText(kParameterIndex)}
                  : Addressed{*actor, lua.ToInteger(kParameterIndex)};
}

// Lets a script work out a hash once and pass it to the setters in place of the name. An empty
// name has no hash and gives no value.
std::optional<int> Lua_GetStringHash(std::string_view name) {
    return name.empty() ? std::nullopt : std::optional(AnimatorParameter(name).hash);
}

void Lua_SetFloat(ILuaState& lua) {
    if (const auto to = ReadAddress(lua, "SetFloat")) {
        // The value is read only once the actor and parameter have been accepted.
        AnimManager::SetFloat(to->actor, to->parameter, lua.ToFloat(kValueIndex));
    }
}

void Lua_SetTrigger(ILuaState& lua) {
    if (const auto to = ReadAddress(lua, "SetTrigger")) {
        AnimManager::SetTrigger(to->actor, to->parameter);
    }
}

void Lua_SetBool(ILuaState& lua) {
    if (const auto to = ReadAddress(lua, "SetBool")) {
        AnimManager::SetBool(to->actor, to->parameter, lua.ToBoolean(kValueIndex));
    }
}

} // namespace

VESK_LUA_MODULE(AnimManager);

void AnimManager::Bind(LuaBinding<AnimManager>& bind) {
    bind.LuaName("AnimManager");
    bind.Method("GetStringHash", Lua_GetStringHash);
    // The wrappers are bound rather than the C++ setters, since the type of the parameter is known
    // only from the stack.
    bind.Method("SetFloat", Lua_SetFloat);
    bind.Method("SetTrigger", Lua_SetTrigger);
    bind.Method("SetBool", Lua_SetBool);
}

void AnimManager::PushThis(ILuaState& lua) {
    // Raised before anything is pushed, so the Lua stack is unchanged when this throws.
    if (!_table.IsBound()) {
        throw Error("AnimatorManager PushThis Failed");
    }
    _table.PushThis(lua);
}

void AnimManager::SetFloat(Actor& pActor, AnimatorParameter parameter, float value) {
    if (Animator* animator = pActor.GetAnimator()) {
        animator->SetFloat(parameter, value);
    }
}

void AnimManager::SetTrigger(Actor& pActor, AnimatorParameter parameter) {
    if (Animator* animator = pActor.GetAnimator()) {
        animator->SetTrigger(parameter);
    }
}

void AnimManager::SetBool(Actor& pActor, AnimatorParameter parameter, bool bValue) {
    if (Animator* animator = pActor.GetAnimator()) {
        animator->SetBool(parameter, bValue);
    }
}

} // namespace Vesk
