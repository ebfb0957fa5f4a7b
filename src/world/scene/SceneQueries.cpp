/*
 * Finds entities by area, the nearest entity of a type, ground heights and the free spot before a
 * wall. The area queries share one path: GatherInCircle fills _lstEntities, a fan or rectangle
 * strikes out what lies outside its shape, and SortedByDistance orders the rest from near to far.
 * The list is a member that each area query refills, so gathering, narrowing and sorting must
 * finish before the next query begins.
 */
#include "world/scene/Scene.h"

#include "host/binding/LuaBinding.h"
#include "host/helpers/MathUtil.h"
#include "host/tables/Util.h"
#include "platform/physics/Physics.h"
#include "world/entities/Entity.h"
#include "world/scene/Fan.h"
#include "world/triggers/DoorController.h"

#include <algorithm>

namespace Vesk {
namespace {

// A fan and a rectangle begin behind their centre, so that they take what touches the attacker.
constexpr float kFanSetback = 1.5f;
constexpr float kRectSetback = 0.3f;
constexpr float kRectReach = 15;
// Compared with squared distances, so it limits the search to just under 1000 units, whatever
// radius is asked for.
constexpr float kNearestSquaredReach = 999999;
constexpr float kWallClearance = 0.6f;

// Zero degrees points along positive z and the angle turns towards positive x: 90 degrees gives
// (1, 0, 0).
Vector3 Heading(float degrees) {
    const float radians = MathUtil::ConvertToRadian(degrees);
    return {std::sin(radians), 0, std::cos(radians)};
}

// Only an open door lets the ray through; a collider whose object has no DoorController counts as
// a wall.
bool Blocks(const RayHit& hit) {
    const auto* door = hit.collider->Owner().Get<DoorController>();
    return door == nullptr || !door->IsOpen();
}

int Lua_QueryEntity(Scene& self, int ignoredId, EntityTypeMask mask, ShapeType shape, Xyz center,
                    float parm4, float parm5, float parm6, ILuaState& lua) {
    const Scene::Neighbours found =
        self.QueryEntity(ignoredId, mask, shape, center, parm4, parm5, parm6);
    if (found.empty()) {
        // With nothing found the script gets no value at all, not an empty table.
        return 0;
    }
    const int count = static_cast<int>(found.size());
    lua.CreateTable(count, 0);
    for (int i = 0; i < count; ++i) {
        lua.Push(found[i].entity);
        // The table lies just below the entity pushed last, hence -2, and Lua lists count from 1.
        lua.RawSetI(-2, i + 1);
    }
    return 1;
}

Entity* Lua_FindNearst(Scene& self, LuaObject* from, EntityType type, float radius) {
    return from != nullptr ? self.FindNearst(from->Owner(), type, radius) : nullptr;
}

std::optional<Xyz> Lua_HeightFromMouse() {
    return Util::HeightFromMouse();
}

int Lua_QueryHeight(float x, float z, ILuaState& lua) {
    const std::optional<float> height = Util::QueryHeight(x, z);
    return height ? lua.Push(true, *height) : lua.Push(false);
}

Xyz Lua_CheckCollisionPos(Xyz origin, Xyz direction, float distance,
                          std::optional<LayerMask> mask) {
    return Scene::GetRecastColliderPos(origin, direction, distance,
                                       mask.value_or(MaskOf(HLayerMask::Wall)));
}

} // namespace

void Scene::BindQueries(LuaBinding<Scene>& bind) {
    bind.Method("QueryEntity", Lua_QueryEntity);
    bind.Method("FindNearst", Lua_FindNearst);
    bind.Method("HeightFromMouse", Lua_HeightFromMouse);
    bind.Method("GetMouseWorldPostion", Lua_HeightFromMouse);
    bind.Method("QueryHeight", Lua_QueryHeight);
    bind.Method("CheckCollisionPosI", Lua_CheckCollisionPos);
    bind.Ignored("QuerySet");
}

Scene::Neighbours Scene::QueryEntity(int dwIgnoreID, EntityTypeMask dwTypeMask,
                                     ShapeType dwShapeType, Vector3 center, float parm4,
                                     float parm5, float parm6) {
    switch (dwShapeType) {
    case ShapeType::Circle:
        return QueryCircle(dwIgnoreID, dwTypeMask, center, parm4);
    case ShapeType::Fan:
        return QueryFan(dwIgnoreID, dwTypeMask, center, parm4, parm5, parm6);
    case ShapeType::Rect:
        return QueryRect(dwIgnoreID, dwTypeMask, center, parm4, parm5, parm6);
    // None and Point have no area to search, so they find nothing, as does a number outside the
    // enum.
    default:
        return {};
    }
}

Scene::Neighbours Scene::QueryCircle(int ignoredId, EntityTypeMask mask, Vector3 center,
                                     float radius) {
    GatherInCircle(ignoredId, mask, center, radius);
    return SortedByDistance();
}

// The entities within the circle, in no particular order: the shapes narrow them down before
// they are sorted, so that only what is kept is sorted.
void Scene::GatherInCircle(int ignoredId, EntityTypeMask mask, Vector3 center, float radius) {
    _lstEntities.clear();
    for (const EntityTable::Entry& entry : _entities) {
        Entity* entity = entry.entity.Get();
        if (entity == nullptr || entity->GetID() == ignoredId ||
            !IsInMask(entity->GetEntityType(), mask)) {
            continue;
        }
        const float squaredDistance = Math::SquaredDistance(entity->Owner().Position(), center);
        // Both sides are squared, which spares a root. With radius 5 the limit is 25, and an
        // entity exactly 5 away is left out.
        if (squaredDistance < radius * radius) {
            _lstEntities.push_back({entity, squaredDistance});
        }
    }
}

Scene::Neighbours Scene::SortedByDistance() {
    std::ranges::sort(_lstEntities, {}, &Neighbour::squaredDistance);
    return _lstEntities;
}

Scene::Neighbours Scene::QueryFan(int ignoredId, EntityTypeMask mask, Vector3 center, float radius,
                                  float fThea, float fDir) {
    GatherInCircle(ignoredId, mask, center, radius);
    // Only the tip of the fan moves back. With fDir 0 and the center at the origin it sits at z
    // -1.5, while the radius has already been applied around the center itself.
    const Fan fan(center - Heading(fDir) * kFanSetback, fThea, fDir);
    std::erase_if(_lstEntities, [&](const Neighbour& neighbour) {
        return !fan.Contains(neighbour.entity->Owner().LocalPosition());
    });
    return SortedByDistance();
}

// Scripts rely on this: what is tested is the axis-aligned box around the turned rectangle, and
// only within a fixed reach.
Scene::Neighbours Scene::QueryRect(int ignoredId, EntityTypeMask mask, Vector3 center, float fWidth,
                                   float fLength, float fDir) {
    GatherInCircle(ignoredId, mask, center, kRectReach);
    // Take the center at the origin, width 4 and length 10. With fDir 0 the box runs from -2 to 2
    // in x and from -0.3 to 9.7 in z. With fDir 45, back is about -0.21, front 6.86 and side 1.41
    // on both axes, so the box grows to a square from about -1.63 to 8.27.
    const Vector3 forward = Heading(fDir);
    const Vector3 back = center - forward * kRectSetback;
    const Vector3 front = back + forward * fLength;
    // Half the width, split over the two axes. The absolute value matters because forward can be
    // negative, and a negative side would shrink the box where it should widen it.
    const Vector3 side = glm::abs(Vector3(forward.z, 0, forward.x) * (fWidth / 2));
    const Vector3 low = glm::min(back, front) - side;
    const Vector3 high = glm::max(back, front) + side;
    std::erase_if(_lstEntities, [&](const Neighbour& neighbour) {
        const Vector3& at = neighbour.entity->Owner().LocalPosition();
        // Height plays no part, and a point exactly on the edge is outside.
        const bool isInside = at.x > low.x && at.x < high.x && at.z > low.z && at.z < high.z;
        return !isInside;
    });
    return SortedByDistance();
}

Entity* Scene::FindNearst(const SceneObject& tPos, EntityType eType, float fRadius) const {
    const Vector3 center = tPos.Position();
    // Starts as the limit and shrinks with each find. The comparison below is strict, so an entity
    // exactly at the radius is not found, and of two equally near the one listed first wins.
    float best = std::min(fRadius * fRadius, kNearestSquaredReach);
    Entity* nearest = nullptr;
    for (const EntityTable::Entry& entry : _entities) {
        Entity* entity = entry.entity.Get();
        // The last test keeps an object from finding itself as its own nearest neighbour.
        if (entity == nullptr || entity->GetEntityType() != eType || &entity->Owner() == &tPos) {
            continue;
        }
        const float squaredDistance = Math::SquaredDistance(entity->GetPosition(), center);
        if (squaredDistance < best) {
            best = squaredDistance;
            nearest = entity;
        }
    }
    return nearest;
}

// Tells how far one gets along a direction before a wall. From the origin along (0, 0, 2) with
// distance 10, the direction is first brought to length 1. A closed door hit at z 4 then gives z
// 3.4, and if the door is open and nothing else blocks, the result is z 10.
Vector3 Scene::GetRecastColliderPos(Vector3 oriPos, Vector3 vecDir, float fDis,
                                    LayerMask nLayerMask) {
    const Vector3 direction = Math::Normalized(vecDir);
    std::vector<RayHit> hits;
    Physics::RaycastAll({oriPos, direction}, fDis, nLayerMask, hits);
    // The first blocking entry decides, so the order in which RaycastAll lists the hits matters.
    const auto wall = std::ranges::find_if(hits, Blocks);
    if (wall == hits.end()) {
        return oriPos + direction * fDis;
    }
    return wall->point - direction * kWallClearance;
}

} // namespace Vesk
