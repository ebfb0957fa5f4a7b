#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

class SceneObject;

// Between the interface and screen pixels, as the current event camera sees it. These throw when
// there is none.
namespace ScreenSpace {

// z is the distance ahead of the camera.
Vector3 Project(const Vector3& worldPoint);
// Moves the object to that pixel, and keeps its depth.
void Place(SceneObject& object, Vector2 pixel);

} // namespace ScreenSpace

} // namespace Vesk
