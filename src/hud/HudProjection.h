#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

class Camera;

// Where the camera shows a world point, in interface units from the centre of the screen. Its z is
// the distance ahead in the same scale, and negative for a point behind the camera.
Vector3 ConvertToUIPosition(const Camera& camera, const Vector3& point);

} // namespace Vesk
