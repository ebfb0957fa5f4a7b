#pragma once

#include "platform/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace Vesk {

// Its constructor takes w first, and `Quaternion{}` is no rotation at all: use Math::kIdentity.
using Quaternion = glm::quat;

} // namespace Vesk

namespace Vesk::Math {

inline constexpr Quaternion kIdentity{1, 0, 0, 0};

// Degrees, applied about z, then x, then y. Yaw 90 faces +x; a positive pitch looks down.
Quaternion FromEuler(Vector3 degrees);
Quaternion FromEuler(float pitch, float yaw, float roll);
// Each angle in [0, 360).
Vector3 ToEuler(Quaternion rotation);

// The identity for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns +z to `forward`. The identity for a zero direction; finite for one along `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// The shortest turn between two directions.
Quaternion FromToRotation(Vector3 from, Vector3 to);

Quaternion Inverse(Quaternion rotation);
// The identity for a zero or non-finite quaternion.
Quaternion Normalized(Quaternion rotation);
// In [0, 180].
float Angle(Quaternion from, Quaternion to);

// These take the shorter way round.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

bool NearlyEqual(Quaternion a, Quaternion b);
bool IsFinite(Quaternion rotation);

} // namespace Vesk::Math
