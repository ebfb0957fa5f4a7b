/*
 * Sets up an actor and drives it frame by frame. Init prepares movement before it takes the
 * animator and maps the bones. In each frame the script's Update runs first, then the movement,
 * then the turn towards LookDir, so what the script decides can take effect in the same frame.
 * Destruction resets the movement before the base class cleans up.
 */
#include "actors/Actor.h"

#include "actors/movement/ActorCastMove.h"
#include "actors/movement/ActorMovementCtrl.h"
#include "host/binding/LuaBinding.h"
#include "host/helpers/QuietCall.h"
#include "hud/panels/UIActorHeadPanel.h"
#include "input/InputManager.h"
#include "platform/base/Clock.h"
#include "platform/base/Prefetch.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"

namespace Vesk {
namespace {

// The share of a smooth turn that is done in a second.
constexpr float kLookRate = 5;

void Lua_EffectNumber(Actor& self, std::string_view text, HurtEffectType type, float delay,
                      std::string_view fontPath, std::optional<Color> color,
                      std::optional<int> style) {
    if (self.GetUIPanel() == nullptr || !InputManager::_bScreenActived) {
        return;
    }
    auto* panel = Cast<UIActorHeadPanel>(self.GetUIPanel());
    if (panel == nullptr) {
        Game::LogWarn(
            "Actor {0} type conversion failed,_uiPanel cannot convert to UIActorHeadPanel type",
            self.Owner().Name());
        return;
    }
    Color opaque = color.value_or(Color::kWhite);
    // The caller's alpha is overruled: a colour with alpha 0.3 is passed on with alpha 1.
    opaque.a = 1;
    panel->DoEffectNumber(text, type, delay, fontPath, opaque, style.value_or(0));
}

} // namespace

VESK_LUA_COMPONENT(Actor, Entity);

void Actor::Describe(Fields<Actor>& fields) {
    fields.Method("EvtAnim", &Actor::EvtAnim);
}

void Actor::Bind(LuaBinding<Actor>& bind) {
    bind.LuaName("__NativeActor");
    bind.Method("Talk", &Actor::Talk);
    bind.Method("EffectNumberI", Lua_EffectNumber);
    bind.Property("fUpdateInterval", &Actor::_fUpdateInterval);
    BindAnimation(bind);
    BindWalking(bind);
    BindPushing(bind);
    BindParts(bind);
    BindEffects(bind);
}

Actor::Actor() = default;
// Defined here because the header only declares ActorMovementCtrl, and the unique_ptr needs the
// whole type to delete it.
Actor::~Actor() = default;

void Actor::Init(Animator* animator) {
    InitMoveCtrl();
    TakeAnimator(animator);
    BuildBoneMap();
}

void Actor::InitMoveCtrl() {
    // Each half is made only when missing, so Init may follow an earlier call. A speed set before
    // is passed on here.
    if (_movementCtrl == nullptr) {
        _movementCtrl = std::make_unique<ActorMovementCtrl>(Owner());
        _movementCtrl->SetSpeed(_speed);
    }
    if (!_castMover) {
        _castMover = &Owner().Add<ActorCastMove>();
    }
}

void Actor::SetVisible(bool visible) {
    StoreVisible(visible);
    for (const SceneObject& child : Owner().Children()) {
        // Only direct children are visited; SetVisible is virtual, so a child that is an actor
        // passes it on to its own.
        if (auto* entity = child.Get<Entity>()) {
            entity->SetVisible(visible);
        }
    }
}

void Actor::SetSkinVisible(bool visible) {
    for (SkinnedMeshRenderer* skin : Skins()) {
        skin->SetEnabled(visible);
    }
    SwitchShadow(visible);
}

void Actor::SetAllChildrenVisible(bool visible) {
    for (SceneObject& child : Owner().Children()) {
        child.SetActive(visible);
    }
}

void Actor::Talk(std::string_view text, float seconds) {
    if (ObjectPanel* panel = GetUIPanel()) {
        panel->Talk(text, seconds);
    } else {
        Log::Warning("UIPanel is null,please create it");
    }
}

void Actor::OnPrefetch() const {
    Prefetch::Bytes(_movementCtrl.get(), sizeof(ActorMovementCtrl));
    Prefetch::ForWriting(Owner().LocalPoseAddress());
}

void Actor::OnFrame() {
    // Asked for ahead of the script call, so the memory can arrive while the script runs.
    if (_bMoving) {
        _movementCtrl->PrefetchPath();
    }
    Call_Update();
    // Tested again, as the script may have started or stopped the move.
    if (_bMoving && IsAlive()) {
        _movementCtrl->Update(Clock::Delta());
    }
    if (LookDir != Math::kZero && IsAlive()) {
        RotateToDir(LookDir);
    }
}

void Actor::OnDestroy() {
    if (_movementCtrl != nullptr) {
        _movementCtrl->ResetDeFault();
    }
    Entity::OnDestroy();
    // Last, since the base may still call scripts.
    _moveInfo = {};
}

void Actor::Call_Update() {
    QuietCall::Method(Table(), "Update", Game::CacheFTime());
}

void Actor::RotateToDir(Vector3 dir) {
    const Quaternion current = Owner().LocalRotation();
    // At 0.05 seconds a frame the fraction is 0.25: 80 degrees left become 60, then 45, so the
    // turn slows down and needs the test below to end it.
    const Quaternion next =
        Math::Slerp(current, Math::LookRotation(dir), Clock::Delta() * kLookRate);
    if (Math::NearlyEqual(next, current)) {
        LookDir = Math::kZero;
    }
    Owner().SetLocalRotation(next);
}

} // namespace Vesk
