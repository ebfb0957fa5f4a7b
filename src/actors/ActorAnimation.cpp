/*
 * Plays animations on the actor's animator and opens it to the scripts. The animator may be
 * absent, so it is tested for before use. One end callback is held at a time: PlayAnim drops the
 * old one and stores the new, and EvtAnim takes it out and calls it. While the actor moves, the
 * "nMove" parameter is set again whenever the animator is replaced or restarted.
 */
#include "actors/Actor.h"

#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"
#include "platform/animation/controllers/AnimatorController.h"
#include "resources/ResManager.h"
#include "resources/pools/EntityRes.h"

namespace Vesk {
namespace {

// Scripts rely on this being a double: a transition of 0.1f is longer, and fades.
constexpr double kLongestInstantTransition = 0.1;

// Scripts pass these numbers, so renumbering would change what their calls mean.
enum class ValueKind { Boolean = 1, Trigger = 2, Float = 3, Integer = 4 };

void Lua_PlayAnim(Actor& self, std::string_view name, std::optional<float> speed, LuaCallback onEnd,
                  std::optional<float> transition, std::optional<float> startTime) {
    self.PlayAnim(name, speed.value_or(1), std::move(onEnd),
                  transition.value_or(Actor::kDefaultTransition), startTime.value_or(0));
}

int Lua_GetAnimValue(Actor& self, int hash, ValueKind kind, ILuaState& lua) {
    const Animator* animator = self.GetAnimator();
    if (animator == nullptr) {
        return 0;
    }
    switch (kind) {
    case ValueKind::Boolean:
        return lua.Push(animator->GetBool(hash));
    case ValueKind::Float:
        return lua.Push(animator->GetFloat(hash));
    case ValueKind::Integer:
        return lua.Push(animator->GetInteger(hash));
    // A trigger is not read back; like an unknown number it gives the script no result.
    default:
        return 0;
    }
}

void Lua_SetAnimValue(Actor& self, int hash, ValueKind kind, ILuaState& lua) {
    // The actor, hash and kind take the stack places 1 to 3. The value is read only once the kind
    // is known, since that decides its type; a trigger needs none.
    constexpr int kValue = 4;
    Animator* animator = self.GetAnimator();
    if (animator == nullptr) {
        return;
    }
    switch (kind) {
    case ValueKind::Boolean:
        return animator->SetBool(hash, lua.ToBoolean(kValue));
    case ValueKind::Trigger:
        return animator->SetTrigger(hash);
    case ValueKind::Float:
        return animator->SetFloat(hash, lua.ToFloat(kValue));
    case ValueKind::Integer:
        return animator->SetInteger(hash, lua.ToInteger(kValue));
    }
}

void Lua_ResetAnimTriggle(Actor& self, int hash) {
    if (Animator* animator = self.GetAnimator()) {
        animator->ResetTrigger(hash);
    }
}

// Without an animator the callers differ: GetAnimSpeed gives 1, fAnimSpeed gives 0.
float AnimSpeedOr(const Actor& self, float fallback) {
    const Animator* animator = self.GetAnimator();
    return animator != nullptr ? animator->Speed() : fallback;
}

void Lua_SetAnimSpeed(Actor& self, float speed) {
    if (Animator* animator = self.GetAnimator()) {
        animator->SetSpeed(speed);
    }
}

} // namespace

void Actor::BindAnimation(LuaBinding<Actor>& bind) {
    bind.Method("PlayAnimI", Lua_PlayAnim);
    bind.ReleaseOnUnbind(&Actor::_pfnOnEnd);
    bind.Method("SetAnimClip", &Actor::SetAnimClip);
    bind.Method("GetAnimValue", Lua_GetAnimValue);
    bind.Method("SetAnimValue", Lua_SetAnimValue);
    bind.Method("ResetAnimTriggle", Lua_ResetAnimTriggle);
    bind.Method("GetAnimSpeed", [](Actor& self) { return AnimSpeedOr(self, 1); });
    bind.Method("SetAnimSpeed", Lua_SetAnimSpeed);
    bind.Read("fAnimSpeed", [](Actor& self) { return AnimSpeedOr(self, 0); });
    bind.Write("fAnimSpeed", Lua_SetAnimSpeed);
    bind.Read("animCtrl", [] { return std::string_view(""); });
    bind.Write("animCtrl", &Actor::SetAnimCtrl);
}

Animator* Actor::GetAnimator() const {
    return _animator.Get();
}

void Actor::TakeAnimator(Animator* animator) {
    _animator = animator;
    if (animator == nullptr) {
        return;
    }
    animator->SetCulling(Animator::Culling::SkipPoseWhenHidden);
    // The actor may be walking already, and a new animator has not been told.
    if (_bMoving) {
        SetMoveParameter(_dwMMethod);
    }
}

void Actor::SetMoveParameter(int value) {
    static const AnimatorParameter dwMoveHash("nMove");
    if (_animator) {
        _animator->SetInteger(dwMoveHash, value);
    }
}

void Actor::PlayAnim(std::string_view name, float fSpeed, LuaCallback pfnOnEnd,
                     float transitionDuration, float fStartTime) {
    // Done even without an animator: the old callback is let go, and the new one is then never
    // stored.
    _pfnOnEnd.Release();
    if (!_animator) {
        return;
    }
    _pfnOnEnd = std::move(pfnOnEnd);
    _animator->SetSpeed(fSpeed);
    // 0.1f widens to about 0.1000000015 and so crossfades; 0.05f plays at once. The sign does not
    // count: -0.3f crossfades too.
    if (std::abs(static_cast<double>(transitionDuration)) > kLongestInstantTransition) {
        _animator->CrossFade(name, transitionDuration, Animator::kAnyLayer, fStartTime);
    } else {
        _animator->Play(name, 0, fStartTime);
    }
}

void Actor::EvtAnim() {
    // Taken first: the script may play the next animation from this callback.
    _pfnOnEnd.Take().Call(*this);
}

void Actor::SetAnimCtrl(std::string_view name) {
    if (name.empty() || !_animator) {
        return;
    }
    if (auto controller = ResManager::CreateActorCtrl(name)) {
        _animator->SetController(std::move(controller));
        // Replaces the culling that TakeAnimator chose, so the animation goes on while the actor
        // is hidden.
        _animator->SetCulling(Animator::Culling::AlwaysAnimate);
    }
    Rebind();
}

void Actor::SetAnimClip(std::string_view clip, std::string_view newClipPath) {
    // The cast gives null for a missing animator, a missing controller and one that is no override
    // controller, so one test covers all three.
    const auto controller = std::dynamic_pointer_cast<AnimatorOverrideController>(
        _animator ? _animator->Controller() : nullptr);
    if (controller == nullptr) {
        return;
    }
    const EntityRes* resources = GetEntityRes();
    // The entity's own resources are asked first, ResManager only when they have no such clip.
    auto newClip = resources != nullptr ? resources->FindAnimClip(newClipPath) : nullptr;
    if (newClip == nullptr) {
        newClip = ResManager::LoadAnimClip(newClipPath);
    }
    if (newClip == nullptr) {
        Log::Warning("load anim clip failed {}", newClipPath);
        return;
    }
    controller->Override(clip, newClip);
}

void Actor::Rebind() {
    if (!_animator) {
        return;
    }
    _animator->Rebind();
    // Set after the restart, so that the restart cannot undo the value.
    if (_bMoving) {
        SetMoveParameter(_dwMMethod);
    }
}

} // namespace Vesk
