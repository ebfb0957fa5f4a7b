/*
 * Converts between world space and screen pixels through the interface's current event camera,
 * which is looked up anew on each call, so a result holds only for that camera.
 */
#include "input/controls/ScreenSpace.h"

#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/events/UICamera.h"

namespace Vesk::ScreenSpace {

Vector3 Project(const Vector3& worldPoint) {
    return Require(UICamera::CurrentCamera()).WorldToScreenPoint(worldPoint);
}

void Place(SceneObject& object, Vector2 pixel) {
    const Vector2 point = Require(UICamera::CurrentCamera()).ScreenToWorldPoint({pixel, 0});
    object.SetPosition({point, object.Position().z});
}

} // namespace Vesk::ScreenSpace
