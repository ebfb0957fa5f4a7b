/*
 * Answers where the ground is and where the pointer stands, by casting rays at the ground layer or
 * the interface. Height and pointer queries share one ray helper and differ in the ray they give
 * it.
 */
#include "host/tables/Util.h"

#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/events/UICamera.h"

namespace Vesk {
namespace {

constexpr float kProbeHeight = 3000;
// Measured from the start of the ray, so for the pointer it limits the distance from the camera's
// ray origin, not the height.
constexpr float kProbeLength = 9999;

std::optional<Vector3> GroundAlong(const Ray& ray) {
    const auto hit = Physics::Raycast(ray, kProbeLength, MaskOf(HLayerMask::Ground));
    return hit ? std::optional(hit->point) : std::nullopt;
}

const Camera* MainOrStoryCamera() {
    if (const Camera* main = Camera::Main()) {
        return main;
    }
    const SceneObject* story = SceneGraph::FindWithTag("JQCamera");
    // A tagged object without a camera counts as no camera, and HeightFromMouse then has no
    // result.
    return story != nullptr ? story->Get<Camera>() : nullptr;
}

} // namespace

std::optional<float> Util::QueryHeight(float x, float z) {
    const auto point = GroundAlong({{x, kProbeHeight, z}, -Math::kUp});
    return point ? std::optional(point->y) : std::nullopt;
}

std::optional<Vector3> Util::HeightFromMouse() {
    const Camera* camera = MainOrStoryCamera();
    if (camera == nullptr) {
        return std::nullopt;
    }
    return GroundAlong(camera->ScreenPointToRay(Input::PointerPosition()));
}

bool Util::IsMouseOnUI() {
    return UICamera::Raycast(Input::PointerPosition());
}

Vector3 Util::GetDirectToMouse(const SceneObject& object) {
    // The story camera is no fallback here. Keeping two components drops the depth.
    const Vector2 onScreen = Require(Camera::Main()).WorldToScreenPoint(object.Position());
    const Vector2 offset = Input::PointerPosition() - onScreen;
    // An object at pixel (400, 300) with the pointer at (400, 500) has the offset (0, 200) and
    // gives (0, 0, 1).
    return Math::Normalized(Vector3(offset.x, 0, offset.y));
}

} // namespace Vesk
