/*
 * Keeps a list of numbered targets and, in each frame, sets one arrow per target on the border
 * around the centre. Scripts fill the list by coordinates or by actor; both ways meet in
 * AddTarget, which keeps one entry per id. OnFrame passes the centre's ground position to
 * PointArrow, which creates the arrow when needed, then places, turns and shows or hides it.
 */
#include "input/controls/VUIPositionDirection.h"

#include "actors/Actor.h"
#include "host/binding/LuaBinding.h"

#include <algorithm>

namespace Vesk {
namespace {

// Height is dropped, so directions and distances ignore any difference in level.
Vector2 GroundPosition(const SceneObject& object) {
    const Vector3 position = object.Position();
    return {position.x, position.z};
}

} // namespace

VESK_LUA_COMPONENT(VUIPositionDirection, VUIWidget);

void VUIPositionDirection::Describe(Fields<VUIPositionDirection>& fields) {
    fields.Add("arrow", &VUIPositionDirection::arrow);
    fields.Add("limitWidth", &VUIPositionDirection::limitWidth);
    fields.Add("limitHeight", &VUIPositionDirection::limitHeight);
    fields.Add("minDistance", &VUIPositionDirection::minDistance);
    fields.Add("centreObj", &VUIPositionDirection::centreObj);
}

void VUIPositionDirection::Bind(LuaBinding<VUIPositionDirection>& bind) {
    bind.Method("SetCentreObj", [](VUIPositionDirection& self, Actor* actor) {
        if (actor != nullptr) {
            self.centreObj = &actor->Owner();
        }
    });
    bind.Method("SetMinDistance", [](VUIPositionDirection& self, double distance) {
        self.minDistance = Math::ToInt(distance);
    });
    bind.Method("AddPosition", &VUIPositionDirection::Lua_AddPosition);
    bind.Method("RemovePosition", &VUIPositionDirection::Lua_RemovePosition);
    bind.Method("AddTarget", [](VUIPositionDirection& self, double id, Actor* actor) {
        if (actor != nullptr) {
            self.AddTarget(Math::ToInt(id), actor->Owner());
        }
    });
}

void VUIPositionDirection::OnFrame() {
    // Without a centre no arrow is created, and those that exist stay as they were.
    if (!centreObj) {
        return;
    }
    const Vector2 centre = GroundPosition(*centreObj);
    for (std::size_t i = 0; i < targetList.size(); ++i) {
        PointArrow(targetList[i], centre);
    }
}

// The marker stays in the level, where scripts can find it by name.
void VUIPositionDirection::Lua_AddPosition(double id, float x, float z) {
    SceneObject& marker = SceneObject::Create(fmt::format("DirTemp{}", Math::ToInt(id)));
    marker.SetPosition({x, 0, z});
    AddTarget(Math::ToInt(id), marker);
}

void VUIPositionDirection::Lua_RemovePosition(double id) {
    const auto target = std::ranges::find(targetList, Math::ToInt(id), &Target::index);
    if (target == targetList.end()) {
        return;
    }
    // There may be no arrow yet, as PointArrow creates it in the first frame that has a centre.
    if (target->arrow) {
        target->arrow->Destroy();
    }
    targetList.erase(target);
}

void VUIPositionDirection::AddTarget(int id, SceneObject& object) {
    const auto target = std::ranges::find(targetList, id, &Target::index);
    // A known id keeps its arrow and only changes the object that it points at.
    if (target != targetList.end()) {
        target->transform = &object;
    } else {
        targetList.push_back({id, &object, GroundPosition(object), nullptr});
    }
}

void VUIPositionDirection::PointArrow(Target& target, Vector2 centre) {
    // When the object is gone, the last position stays, and the arrow goes on pointing there.
    if (target.transform) {
        target.position = GroundPosition(*target.transform);
    }
    if (!target.arrow) {
        target.arrow = &arrow->Instantiate(&Owner());
    }
    const Vector2 direction = Math::Normalized(target.position - centre);
    // Straight up is a roll of 0. A target to the right, (1, 0), gives atan2(-1, 0), which is -90
    // degrees.
    const float roll = std::atan2(-direction.x, direction.y) * Math::kRadiansToDegrees;
    target.arrow->SetLocalPosition({direction * DistanceToBorder(direction), 0});
    target.arrow->SetEuler({0, 0, roll});
    target.arrow->SetActive(Math::Distance(centre, target.position) > minDistance);
}

float VUIPositionDirection::DistanceToBorder(Vector2 direction) const {
    // The absolute values fold all four quadrants into one, so the angle is between 0 and 90
    // degrees and a single corner test is enough.
    const float radian = std::atan2(std::abs(direction.y), std::abs(direction.x));
    if (!Math::IsFinite(radian)) {
        Log::Error("UIPositionDirection.GetBelongArea radian={}", radian);
        return 0;
    }
    // The limits are integers, so an odd one loses its half: 101 gives 50.
    const Vector2 half = glm::abs(Vector2(limitWidth / 2, limitHeight / 2));
    const bool meetsSide = radian <= std::atan2(half.y, half.x);
    // For limits of 200 by 100 the corner lies at about 26.6 degrees. A direction at 45 degrees is
    // above it and meets the top at 50 / sin 45, about 70.7; one at 0 degrees meets the side at
    // 100.
    return std::abs(meetsSide ? half.x / std::cos(radian) : half.y / std::sin(radian));
}

} // namespace Vesk
