/*
 * Pushes an actor about, by a timed dash or through physics. Dashes are passed on to the actor's
 * cast mover, while impulses need a rigid body, which ActRigidbody has to add first. The Lua
 * functions fill in left-out arguments and then call the actor's methods.
 */
#include "actors/Actor.h"

#include "actors/movement/ActorCastMove.h"
#include "host/Game.h"
#include "host/binding/LuaBinding.h"
#include "platform/math/Random.h"
#include "platform/physics/RigidBody.h"

namespace Vesk {
namespace {

constexpr float kAngularDrag = 3;
// An impulse is tilted about the world's x axis by an angle between these.
constexpr float kLeastTilt = 10;
constexpr float kMostTilt = 60;

int Lua_CastMove(ActorCastMove& mover, float speed, float start, float end, ILuaState& lua) {
    // The mover works out its end during this call, so EndPosition is read only after it has
    // succeeded. A blocked dash gives scripts a single false.
    const std::optional<float> duration = mover.CastMove(speed, start, end);
    return duration ? lua.Push(true, Xyz(mover.EndPosition()), *duration) : lua.Push(false);
}

void Lua_ActRigidbody(Actor& self, std::optional<bool> act, std::optional<bool> freeze) {
    self.ActRigidbody(act.value_or(true), freeze.value_or(true));
}

void Lua_TryForceAtDirection(Actor& self, std::optional<float> x, std::optional<float> y,
                             std::optional<float> z, std::optional<float> strength) {
    // One missing coordinate is enough to discard the others and push upwards. The tilt turns
    // about x, so a direction along x stays as it is.
    const Vector3 direction = x && y && z ? Math::Normalized(Vector3(*x, *y, *z)) : Math::kUp;
    const Quaternion tilt = Math::AngleAxis(Random::Range(kLeastTilt, kMostTilt), Math::kRight);
    self.TryForceAtDirection(strength.value_or(1), tilt * direction, ForceMode::Impulse);
}

} // namespace

void Actor::BindPushing(LuaBinding<Actor>& bind) {
    bind.Through(&Actor::_castMover).Method("CastMoveI", Lua_CastMove);
    bind.Method("ActRigidbody", Lua_ActRigidbody);
    bind.Method("TryForceAtDirection", Lua_TryForceAtDirection);
}

void Actor::StopCastMove() {
    if (_castMover) {
        _castMover->Stop();
    }
}

// Acts only when the body's presence has to change. A body that is already there keeps its
// settings, so to switch between frozen and free it must be removed and added again.
void Actor::ActRigidbody(bool bAct, bool bFreeze) {
    auto* existing = Owner().Get<RigidBody>();
    if (existing != nullptr && !bAct) {
        existing->Destroy();
    } else if (existing == nullptr && bAct) {
        RigidBody& body = Owner().Add<RigidBody>();
        body.SetContinuous(true);
        body.SetAngularDrag(kAngularDrag);
        body.SetUseGravity(!bFreeze);
        body.Freeze(bFreeze, bFreeze);
    }
}

void Actor::TryForceAtDirection(float fStrength, Vector3 vDir, ForceMode forceType) {
    if (auto* body = Owner().Get<RigidBody>()) {
        // Applied at the actor's position: where that is not the centre of mass, the push also
        // turns the body.
        body->AddForceAt(vDir * fStrength, GetPosition(), forceType);
    } else {
        Game::LogWarn("An impulse was attempted on {}, which has no rigid body", Owner().Name());
    }
}

} // namespace Vesk
