/*
 * Sends entities along paths for scripts, and works out where a straight path can end. The flights
 * of an entity share its single CurvePathEffect: the script's callback is stored in the entity,
 * the effect's end hook is pointed at the entity method for that kind of flight, and then the path
 * is started. The search for an end position starts nothing; it tries an obstacle ahead first and
 * then points ever nearer to the entity.
 */
#include "gameapi/GameTable.h"

#include "actors/movement/ActorMovementCtrl.h"
#include "effects/flights/CurvePathEffect.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "world/entities/Entity.h"

namespace Vesk {
namespace {

// The entity's one flight, which reports its arrival to that method.
CurvePathEffect& FlightOf(Entity& entity, void (Entity::*onEnd)()) {
    // Because the component is shared, a new flight replaces the end hook of the one before it.
    auto& flight = entity.Owner().GetOrAdd<CurvePathEffect>();
    flight.pfnEnd = [flier = Ref(&entity), onEnd] { (*flier.*onEnd)(); };
    return flight;
}

CurvePathEffect& MoveOf(Entity& entity, LuaCallback onEnd) {
    // Parabola, draw and cast moves keep their callback here and traces keep theirs in
    // _pfnTraceEnd, so starting one kind does not overwrite the callback of the other.
    entity._pfnDrawMoveEnd = std::move(onEnd);
    return FlightOf(entity, &Entity::PlayDrawFlyActionEnd);
}

CurvePathEffect& TraceOf(Entity& entity, LuaCallback onEnd) {
    entity._pfnTraceEnd = std::move(onEnd);
    return FlightOf(entity, &Entity::PlayTraceActionEnd);
}

void Lua_PlayParabolaPath(Entity* entity, Xyz start, Xyz end, float time, LuaCallback onEnd) {
    if (entity != nullptr) {
        MoveOf(*entity, std::move(onEnd)).DoParabolaoPath(entity->Owner(), start, end, time);
    }
}

void Lua_PlayDrawFlyAction(Entity* entity, LuaObject* target, float time, LuaCallback onEnd) {
    if (entity != nullptr && target != nullptr) {
        // Start and end are zero because this flight is given a target object in place of fixed
        // points.
        MoveOf(*entity, std::move(onEnd))
            .DoPathEffect(entity->Owner(), Math::kZero, Math::kZero, enumCurveType::DrawDropItem,
                          time, &target->Owner(), 0);
    }
}

void Lua_DoTrace(Entity* entity, LuaObject* target, float time, float delay, LuaCallback onEnd) {
    if (entity != nullptr && target != nullptr) {
        TraceOf(*entity, std::move(onEnd))
            .DoPathEffect(entity->Owner(), Math::kZero, Math::kZero, enumCurveType::Trace, time,
                          &target->Owner(), delay);
    }
}

void Lua_DoTraceStraight(Entity* entity, float time, float delay, std::optional<Vector3> aim,
                         LuaCallback onEnd, LuaCallback onStart) {
    if (entity == nullptr) {
        return;
    }
    // Checked before anything is stored, so a refused call leaves the callbacks of an earlier
    // trace alone.
    if (!aim) {
        Log::Warning("Game Lua_DoTraceStraight fifth param table excepted.");
        return;
    }
    entity->_pfnTraceStart = std::move(onStart);
    CurvePathEffect& flight = TraceOf(*entity, std::move(onEnd));
    // The start and end hooks are both set before the path begins, so that even a trace without
    // delay finds them in place.
    flight.pfnStart = [flier = Ref(entity)](Vector3 point) { flier->PlayTraceActionStart(point); };
    flight.DoTraceStraightEffect(entity->Owner(), *aim, time, delay);
}

void Lua_CastMove(Entity* entity, enumCurveType type, float x, float z, float time,
                  LuaCallback onEnd) {
    if (entity == nullptr) {
        return;
    }
    const Vector3 start = entity->Owner().Position();
    // Scripts give only x and z. The height is that of the ground there or, if the query finds
    // none, the entity's own: starting at height 4, the end is at 4 too.
    const Vector3 end{x, Util::QueryHeight(x, z).value_or(start.y), z};
    MoveOf(*entity, std::move(onEnd))
        .DoPathEffect(entity->Owner(), start, end, type, time, nullptr, 0);
}

// Where the ray meets a body or scenery, if one can walk there.
std::optional<Vector3> ReachableObstacle(const Ray& way, float distance) {
    constexpr float kTolerance = 99;
    constexpr LayerMask kObstacles =
        MaskOf(HLayerMask::Actor, HLayerMask::StaticEnv, HLayerMask::AnimEnv, HLayerMask::Entity);
    // The ray is cast from a point raised by kUp, while the walking test below starts from the
    // unraised origin.
    const auto hit =
        Physics::Raycast({way.origin + Math::kUp, way.direction}, distance, kObstacles);
    if (!hit) {
        return std::nullopt;
    }
    Vector3 point = hit->point;
    // The hit lies on the raised ray, so it is brought to ground height before the walking test.
    // Its own height stays when no ground is known.
    point.y = Util::QueryHeight(point.x, point.z).value_or(point.y);
    const bool isReachable = ActorMovementCtrl::IsPathPossible(way.origin, point, kTolerance);
    return isReachable ? std::optional(point) : std::nullopt;
}

// The node nearest to the farthest point short of the distance that one can walk to.
std::optional<Vector3> FarthestReachableNode(const Ray& way, float distance) {
    constexpr float kStep = 0.5f;
    constexpr float kTolerance = 3;
    // Far beyond any level: the search need not crawl back from there.
    constexpr float kLongestSearch = 10'000;
    // Refuses distances that the loop could not count down: NaN, infinity, and numbers so large
    // that taking away half a unit leaves a float unchanged.
    if (!(distance - kStep < distance)) {
        return std::nullopt;
    }
    // Walks back from the far end, so the first point that passes is the farthest. For a distance
    // of 2 it tries 1.5 and 1 and stops at 0.5; a distance of 1 or less tries nothing.
    for (distance = std::min(distance, kLongestSearch) - kStep; distance > kStep;
         distance -= kStep) {
        Vector3 point = way.PointAt(distance);
        const std::optional<float> ground = Util::QueryHeight(point.x, point.z);
        // A spot without ground is only a gap, and the search goes on nearer to the origin.
        if (!ground) {
            continue;
        }
        point.y = *ground;
        if (ActorMovementCtrl::IsPathPossible(way.origin, point, kTolerance)) {
            // The result is the position of a navigation node and not the tested point, so it may
            // lie a little off the ray.
            return Navigation::NearestNode(point).value().WorldPosition();
        }
    }
    return std::nullopt;
}

std::optional<Vector3> TraceStraightEndPos(const SceneObject& from, float distance,
                                           Vector3 direction) {
    const Ray way(from.Position(), Math::Flattened(direction));
    const std::optional<Vector3> obstacle = ReachableObstacle(way, distance);
    // An obstacle that can be walked to wins. When nothing is hit, or the hit cannot be reached,
    // the search along the ray decides.
    return obstacle ? obstacle : FarthestReachableNode(way, distance);
}

std::optional<Xyz> Lua_GetTraceStraightEndPos(Entity* entity, float distance,
                                              std::optional<Vector3> direction) {
    if (entity == nullptr) {
        return std::nullopt;
    }
    // A missing direction is logged, while a null entity is not; both give an empty result.
    if (!direction) {
        Log::Warning("Game Lua_GetTraceStraightEndPos expects a table as its direction.");
        return std::nullopt;
    }
    return TraceStraightEndPos(entity->Owner(), distance, *direction);
}

} // namespace

void GameTable::BindFlights(LuaBinding<GameTable>& bind) {
    bind.Method("PlayParabolaPath", Lua_PlayParabolaPath);
    bind.Method("PlayDrawFlyAction", Lua_PlayDrawFlyAction);
    bind.Method("DoTrace", Lua_DoTrace);
    bind.Method("DoTraceStraight", Lua_DoTraceStraight);
    bind.Method("CastMove", Lua_CastMove);
    bind.Method("GetTraceStraightEndPos", Lua_GetTraceStraightEndPos);
}

} // namespace Vesk
