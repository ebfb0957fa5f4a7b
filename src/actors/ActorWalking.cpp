/*
 * Walks an actor to a point and reports the start, the progress and the end of the way to scripts.
 * MoveTo stores the destination and callbacks in _moveInfo, and RequestPath hands them to the
 * movement controller, which calls back into OnPathComplete, MoveUpdate and MoveStop. _bMoving is
 * true from the moment a path is found until MoveStop, and it decides whether the script functions
 * are called. Without a controller a request is stored but starts nothing.
 */
#include "actors/Actor.h"

#include "actors/movement/ActorMovementCtrl.h"
#include "host/binding/LuaBinding.h"
#include "host/helpers/QuietCall.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

constexpr float kDefaultApproachDistance = 2;

void Lua_MoveStart(Actor& self, Xyz destination, bool queryHeight, LuaCallback onStop,
                   LuaCallback onStart, LuaCallback onUpdate, std::optional<bool> bSynLastCall) {
    // A repeat takes only the start function from this call; the destination and the other two
    // functions passed here are dropped in favour of the stored ones.
    if (bSynLastCall.value_or(false)) {
        self.RepeatMove(std::move(onStart));
    } else {
        self.MoveTo(destination, queryHeight,
                    {std::move(onStop), std::move(onStart), std::move(onUpdate)});
    }
}

// Scripts rely on this: only the second point counts, and the way there is found anew.
void Lua_MoveByPaths(Actor& self, std::vector<float> points) {
    // Pads a short list with zeros so that the indices below exist. The list 1, 2, 3, 4, 5, 6
    // leads to (4, 5, 6), with 5 used as the height without asking the ground.
    points.resize(6);
    self.MoveTo({points[3], points[4], points[5]}, false);
}

std::optional<Xyz> Lua_PointMoveToEntity(Actor& self, int id, std::optional<float> distance) {
    return self.MoveToEntity(id, distance.value_or(kDefaultApproachDistance));
}

} // namespace

void Actor::BindWalking(LuaBinding<Actor>& bind) {
    bind.Method("MoveStartI", Lua_MoveStart);
    bind.Method("MoveStopI", &Actor::MoveStop);
    bind.Method("MoveByPaths", Lua_MoveByPaths);
    bind.Method("PointMoveToEntity", Lua_PointMoveToEntity);
    bind.Method("GetSpeed", &Actor::GetSpeed);
    bind.Method("SetSpeed", &Actor::SetSpeed);
    bind.Property("speed", &Actor::GetSpeed, &Actor::SetSpeed);
    // Writes the bare field, so a new method takes effect when the next path is found.
    // SetMoveMethod applies it at once.
    bind.Property("dwMMethod", &Actor::_dwMMethod);
    bind.Read("bMoving", &Actor::_bMoving);
    bind.RefuseWrite("bMoving", "actor.bMoving is readonly.");
    bind.Write("bLockDir", [](Actor& self, std::optional<bool> locked) {
        if (locked) {
            self.SetLockDir(*locked);
        }
    });
    // Taken and ignored: only the speed decides how long a move takes.
    bind.Write("moveTime", [](Actor&) {});
}

void Actor::SetSpeed(float speed) {
    _speed = speed;
    if (_movementCtrl != nullptr) {
        _movementCtrl->SetSpeed(speed);
    }
}

// Unlike the speed, the lock is not remembered here: without a controller the call has no effect.
void Actor::SetLockDir(bool locked) {
    if (_movementCtrl != nullptr) {
        _movementCtrl->bLockDir = locked;
    }
}

void Actor::SetMoveMethod(int method) {
    _dwMMethod = method;
    SetMoveParameter(method);
}

void Actor::MoveTo(Vector3 destination, bool bQueryHeight, MoveCallbacks callbacks) {
    if (bQueryHeight) {
        const std::optional<float> ground = Util::QueryHeight(destination.x, destination.z);
        // Leaves before _moveInfo is touched, so a point without ground keeps the stored
        // destination and callbacks, and the new ones are not called.
        if (!ground) {
            return;
        }
        destination.y = *ground;
    }
    _moveInfo = {std::move(callbacks), destination};
    RequestPath();
}

// After a stop just the destination and the stop function are left, so a repeated move has no
// update function.
void Actor::RepeatMove(LuaCallback pfnMoveStart) {
    _moveInfo.pfnMoveStart = std::move(pfnMoveStart);
    RequestPath();
}

void Actor::RequestPath() {
    if (_movementCtrl == nullptr) {
        return;
    }
    // The callbacks hold a bare pointer to this actor and read _moveInfo when they fire, so the
    // actor has to outlive their use.
    _movementCtrl->MoveTo(
        _moveInfo.vDstPos,
        [this](std::span<const Vector3> paths, float time) { OnPathComplete(paths, time); },
        [this] { MoveStop(true); }, [this] { MoveUpdate(); });
}

void Actor::OnPathComplete(std::span<const Vector3> paths, float fUseTime) {
    // Set before scripts are told, because MoveStop does its work only while this is true and a
    // start function may already call it.
    _bMoving = true;
    SetMoveParameter(_dwMMethod);
    CallOnMoveStart(paths, fUseTime);
}

void Actor::CallOnMoveStart(std::span<const Vector3> paths, float fUseTime) {
    // Copied first: a script that stops the move empties the path.
    const std::vector<float> flattened = ActorMovementCtrl::Flatten(paths);
    if (GetEntityType() == EntityType::Player) {
        QuietCall::Method(Table(), "OnMStart");
    }
    // Asked again because OnMStart may have stopped the move, and MoveStop has then released the
    // start function.
    if (_bMoving) {
        _moveInfo.pfnMoveStart.Call(*this, flattened, fUseTime);
    }
}

void Actor::MoveUpdate() {
    if (_bMoving) {
        QuietCall::Function(_moveInfo.pfnMoveUpdate, *this);
    }
}

void Actor::MoveStop(bool bCall) {
    if (_movementCtrl != nullptr) {
        _movementCtrl->ResetDeFault();
    }
    if (!_bMoving) {
        return;
    }
    // Cleared before any script runs, so a stop function that calls MoveStop again returns early
    // instead of being called twice.
    _bMoving = false;
    // _dwMMethod itself is kept, and OnPathComplete applies it to the next move.
    SetMoveParameter(0);
    // The stop function stays, for a move that is repeated.
    _moveInfo.pfnMoveStart.Release();
    _moveInfo.pfnMoveUpdate.Release();
    if (bCall) {
        QuietCall::Function(_moveInfo.pfnMoveStop, *this);
    }
    // Runs whatever bCall says, and after the stop function, even if that has asked for a new
    // move.
    if (GetEntityType() == EntityType::Player) {
        LuaCall::Method(*this, "OnMStop").Run();
    }
}

// Only computes the point and starts no move. With the actor at the origin, the entity at (0, 0,
// 10), a distance of 2 and a box 2 deep, dis becomes 3 and the result is (0, 0, 7). An actor that
// is already closer gets a point behind it.
std::optional<Vector3> Actor::MoveToEntity(int dwEntityID, float dis) const {
    const Entity* entity = Scene::Main().GetEntity(dwEntityID);
    if (entity == nullptr) {
        return std::nullopt;
    }
    if (const auto* box = Cast<BoxCollider>(entity->GetCollider())) {
        dis += box->Size().z / 2;
    }
    const Vector3 target = entity->GetPosition();
    return target - Math::Normalized(target - GetPosition()) * dis;
}

} // namespace Vesk
