#pragma once

#include "platform/math/Vector.h"

namespace Vesk {

class Actor;

// What a leap and a free fall share: an even speed over the ground, and a parabola in height.
namespace Jump {

// Works out x and z of a first velocity whose y is given, so that the way is covered in that time,
// which must be positive. Gives the vertical acceleration that this takes.
float Solve(Vector3 way, float time, Vector3& velocity);
Vector3 OffsetAt(float time, Vector3 velocity, float acceleration);
// Plays the take-off, facing along the way. One that leads straight up or down keeps the facing.
void TakeOff(Actor& actor, Vector3 way);

} // namespace Jump
} // namespace Vesk
