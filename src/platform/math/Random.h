#pragma once

#include "platform/math/Quaternion.h"

#include <cstdint>

// The main thread's random numbers. They differ from run to run until seeded.
namespace Vesk::Random {

void Seed(std::uint32_t seed);

// In [0, 1).
float Value();
// The limits may come in either order.
float Range(float from, float to);
// Excludes `to`, unless it equals `from`.
int Range(int from, int to);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

} // namespace Vesk::Random
