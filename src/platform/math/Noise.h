#pragma once

#include "platform/math/Vector.h"

namespace Vesk::Math {

// Smooth gradient noise in about [-1, 1], and 0 wherever all coordinates are whole.
float Noise(Vector3 point);

} // namespace Vesk::Math
