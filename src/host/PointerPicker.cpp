/*
 * Casts a ray from the main camera through the pointer and turns the result into mouse calls on
 * script-visible objects. lastLuaObject remembers the object under the pointer between updates, so
 * that MouseExit can reach it once the pointer moves on.
 */
#include "host/PointerPicker.h"

#include "host/binding/LuaObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

constexpr LayerMask kPickMask = MaskOf(HLayerMask::Player, HLayerMask::Actor, HLayerMask::Entity);

} // namespace

void PointerPicker::Update() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    // A hit whose owner has no LuaObject changes nothing: the last object stays current.
    const std::optional<RayHit> hit = Physics::Raycast(ray, Physics::kUnlimited, kPickMask);
    if (!hit) {
        LeaveUnlessStillHit(ray);
    } else if (auto* object = hit->collider->Owner().Get<LuaObject>()) {
        PointAt(*object);
    }
}

void PointerPicker::PointAt(LuaObject& object) {
    const Ref<LuaObject> previous = std::exchange(lastLuaObject, &object);
    if (previous && previous != &object) {
        previous->MouseExit();
    }
    // The previous object's MouseExit may have ended this one.
    if (!object.IsAlive()) {
        return;
    }
    if (Input::IsButtonDown(0)) {
        object.MouseDown();
    } else {
        // Repeated on each update while the pointer rests on the object, not just on arrival.
        object.MouseEnter();
    }
}

// The object may only have moved to a layer that is not picked.
void PointerPicker::LeaveUnlessStillHit(const Ray& ray) {
    if (!lastLuaObject) {
        return;
    }
    const std::optional<RayHit> hit = Physics::Raycast(ray);
    // Owners are compared, so another collider of the same scene object still counts as a hit.
    if (!hit || &hit->collider->Owner() != &lastLuaObject->Owner()) {
        std::exchange(lastLuaObject, nullptr)->MouseExit();
    }
}

} // namespace Vesk
