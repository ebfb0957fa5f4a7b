#include "gameapi/GameTable.h"

#include "actors/Actor.h"
#include "actors/movement/ActorCastMove.h"
#include "actors/tweens/LuaItween.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/animation/Animator.h"
#include "ui/framework/VUIManager.h"

namespace Vesk {
namespace {

template <void (Actor::*set)(bool)>
void Lua_Switch(Actor* actor, bool on) {
    if (actor != nullptr) {
        (actor->*set)(on);
    }
}

Animator* AnimatorOf(const Actor* actor) {
    return actor != nullptr ? actor->GetAnimator() : nullptr;
}

} // namespace

void GameTable::BindActors(LuaBinding<GameTable>& bind) {
    bind.Method("SetActorSkinVisible", Lua_Switch<&Actor::SetSkinVisible>);
    bind.Method("SetChildrenVisivle", Lua_Switch<&Actor::SetAllChildrenVisible>);
    bind.Method("ActorRebind", [](Actor* actor) {
        if (actor != nullptr) {
            actor->Rebind();
        }
    });
    bind.Method("SetActorTrigger", [](Actor* actor, std::string_view trigger) {
        if (Animator* animator = AnimatorOf(actor)) {
            animator->SetTrigger(trigger);
        }
    });
    bind.Method("AnimatedMode", [](Actor* actor) {
        if (Animator* animator = AnimatorOf(actor)) {
            animator->SetCulling(Animator::Culling::AlwaysAnimate);
        }
    });
    bind.Method("StopCastMove", [](Actor* actor) {
        if (actor == nullptr) {
            return;
        }
        actor->StopCastMove();
        if (LuaItween* tweens = Game::Host()._movementMgr.Get()) {
            tweens->StopFlyMove(actor->Owner());
        }
    });
    bind.Method("InitActorCastMoveCurve", [](std::string_view path) {
        ActorCastMove::pathPrefab = VUIManager::LoadResource<Template>(path);
    });
}

} // namespace Vesk
