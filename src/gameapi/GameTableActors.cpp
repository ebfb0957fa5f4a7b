/*
 * Gives scripts their calls on an actor: skin and animation, afterimages, skill areas, weapon
 * trails and cast moves. The functions here pass over a null actor, fill in omitted arguments and
 * call the actor or its animation; other Actor methods are bound directly through OnArgument. One
 * entry takes no actor and sets the template that cast moves use.
 */
#include "gameapi/GameTable.h"

#include "actors/Actor.h"
#include "actors/AnimManager.h"
#include "actors/movement/ActorCastMove.h"
#include "actors/tweens/LuaItween.h"
#include "gameapi/OnArgument.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"
#include "ui/framework/VUIManager.h"
#include "world/scene/ShapeType.h"

namespace Vesk {
namespace {

// Scripts pass these numbers as the mode, so they have to stay as they are.
enum class AfterimageStep { Distance = 1, Time = 2 };

void Lua_SetActorTrigger(Actor* actor, std::string_view trigger) {
    if (actor != nullptr) {
        AnimManager::SetTrigger(*actor, trigger);
    }
}

void Lua_AnimatedMode(Actor* actor) {
    // An actor without an animator is passed over like a null one.
    if (Animator* animator = actor != nullptr ? actor->GetAnimator() : nullptr) {
        animator->SetCulling(Animator::Culling::AlwaysAnimate);
    }
}

void Lua_DoUniqueEffect(Actor* actor, float runTime, std::optional<float> step, float meshTime,
                        std::optional<Color> color, std::optional<AfterimageStep> mode,
                        std::string_view shader) {
    // Written as a negation so that NaN is refused along with zero and negative times; a test for
    // runTime <= 0 would let it through.
    if (actor == nullptr || !(runTime > 0)) {
        return;
    }
    const Color tint = color.value_or(Color::kBlack);
    // The mode decides whether step is handed on as a distance or as a time. Without a mode it is
    // a distance.
    switch (mode.value_or(AfterimageStep::Distance)) {
    case AfterimageStep::Distance:
        return actor->DoUniqueEfffectByDis(runTime, step.value_or(0), meshTime, tint, shader);
    case AfterimageStep::Time:
        return actor->DoUniqueEfffectByTime(runTime, step.value_or(0), meshTime, tint, shader);
    }
}

void Lua_ShowSkillArea(Actor* actor, ShapeType shape, std::optional<float> seconds,
                       std::optional<float> param1, std::optional<float> param2,
                       std::optional<float> param3, std::optional<float> param4) {
    if (actor != nullptr) {
        // A call with the shape alone draws with seconds at 1 and the four parameters at 0.
        actor->DrawSkillArea(shape, seconds.value_or(1), param1.value_or(0), param2.value_or(0),
                             param3.value_or(0), param4.value_or(0));
    }
}

void Lua_AttachWeaponTrail(Actor* actor, LuaObject* trail, std::string_view boneName) {
    // A null trail is ignored here, so it does not remove the one in use.
    if (actor != nullptr && trail != nullptr) {
        actor->AttachWeaponTrail(&trail->Owner(), boneName);
    }
}

} // namespace

void GameTable::BindActors(LuaBinding<GameTable>& bind) {
    bind.Method("SetActorSkinVisible", OnArgument(&Actor::SetSkinVisible));
    bind.Method("SetChildrenVisivle", OnArgument(&Actor::SetAllChildrenVisible));
    bind.Method("ActorRebind", OnArgument(&Actor::Rebind));
    bind.Method("SetActorTrigger", Lua_SetActorTrigger);
    bind.Method("AnimatedMode", Lua_AnimatedMode);
    bind.Method("DoUniqueEffectI", Lua_DoUniqueEffect);
    bind.Method("ShowSkillArea", Lua_ShowSkillArea);
    bind.Method("AttachWeaponTrailI", Lua_AttachWeaponTrail);
    bind.Method("DettachWeaponTrailI", OnArgument(&Actor::DettachWeaponTrail));
    bind.Method("ActiveWeaponTrailI", OnArgument(&Actor::ActiveTrail));
    bind.Method("DeactiveWeaponTrailI", OnArgument(&Actor::DeactiveTrial));
    bind.Method("StopCastMove", [](Actor* actor) {
        if (actor == nullptr) {
            return;
        }
        actor->StopCastMove();
        // The fly tween is held by the host's movement manager and not by the actor, so it has to
        // be stopped separately. Without that manager only the actor's own cast move ends.
        if (LuaItween* tweens = Game::Host()._movementMgr.Get()) {
            tweens->StopFlyMove(actor->Owner());
        }
    });
    bind.Method("InitActorCastMoveCurve", [](std::string_view path) {
        // The member is static, so one call serves all cast moves and a later call replaces the
        // template.
        ActorCastMove::pathPrefab = VUIManager::LoadResource<Template>(path);
    });
}

} // namespace Vesk
