/*
 * Answers scripts that ask about walking: whether a path exists, which points it has, and where an
 * actor can be put so that it can get to a target. PathFind reports through a script callback,
 * which gets nil for fewer than two points and the flattened points otherwise.
 */
#include "world/scene/Scene.h"

#include "actors/Actor.h"
#include "actors/movement/ActorMovementCtrl.h"
#include "host/binding/LuaBinding.h"
#include "host/helpers/MathUtil.h"

namespace Vesk {
namespace {

constexpr float kNodeReach = 99;
constexpr int kRingCount = 10;
constexpr int kPointsOnRing = 8;

bool Lua_IsPathPossible(Xyz from, Xyz to) {
    return ActorMovementCtrl::IsPathPossible(from, to, kNodeReach);
}

void Lua_PathFind(Xyz start, Xyz end, ILuaState& lua) {
    constexpr int kFunctionIndex = 8;
    // Checked before the search starts, so a wrong argument shows up in the script's own call.
    lua.L_CheckType(kFunctionIndex, LuaType::Function);
    Scene::PathFind(start, end, LuaCallback(lua, kFunctionIndex));
}

// The first point of ground, on widening rings round the center, from which one gets to the target.
std::optional<Vector3> FindWayOut(Vector3 center, Vector3 target) {
    // The rings lie one unit apart, each with eight points at steps of 45 degrees. On ring 3,
    // point 2 is at 90 degrees, 3 units from the center along z.
    for (int radius = 1; radius <= kRingCount; ++radius) {
        for (int i = 0; i < kPointsOnRing; ++i) {
            const float angle = static_cast<float>(i) * MathUtil::MATH_PIDIV4;
            const Vector3 direction(std::cos(angle), 0, std::sin(angle));
            const Vector3 point = center + direction * static_cast<float>(radius);
            const std::optional<float> ground = Util::QueryHeight(point.x, point.z);
            if (ground && Lua_IsPathPossible(Vector3(point.x, *ground, point.z), target)) {
                // The ground height served only the path test. The point returned keeps the
                // center's height, and the caller uses just x and z.
                return point;
            }
        }
    }
    return std::nullopt;
}

void Lua_SetActorEnablePostion(Actor* actor, Xyz target) {
    if (actor != nullptr) {
        // If no ring offers a way, the actor is put at the target itself.
        const Vector3 place = FindWayOut(actor->GetPosition(), target).value_or(target);
        actor->SetPosition(place.x, place.z);
    }
}

void OnPathFinded(std::span<const Vector3> points, const LuaCallback& callback) {
    if (points.size() < 2) {
        callback.Call(nullptr);
    } else {
        callback.Call(ActorMovementCtrl::Flatten(points));
    }
}

} // namespace

void Scene::BindPaths(LuaBinding<Scene>& bind) {
    bind.Method("PathFind", Lua_PathFind);
    bind.Method("IsPathPossible", Lua_IsPathPossible);
    bind.Method("SetActorEnablePostion", Lua_SetActorEnablePostion);
}

void Scene::PathFind(Vector3 start, Vector3 end, LuaCallback pfnOnFinded) {
    // Shared, so that copies of the lambda all refer to one callback, which lives as long as the
    // search holds any of them.
    const auto callback = std::make_shared<LuaCallback>(std::move(pfnOnFinded));
    ActorMovementCtrl::PathFind(start, end, [callback](std::span<const Vector3> points) {
        OnPathFinded(points, callback->Take());
    });
}

} // namespace Vesk
