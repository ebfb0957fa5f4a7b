/*
 * Computes a jump as a formula of time: Solve fits the velocity and the vertical acceleration
 * once, and OffsetAt then gives the offset from the start at a given moment.
 */
#include "actors/movement/Jump.h"

#include "actors/Actor.h"
#include "platform/scene/SceneObject.h"

namespace Vesk::Jump {

float Solve(Vector3 way, float time, Vector3& velocity) {
    velocity.x = way.x / time;
    velocity.z = way.z / time;
    // With way.y 0, velocity.y 5 and time 1 this gives -10, and OffsetAt for time 1 is back at
    // height 0.
    return 2 * (way.y - velocity.y * time) / (time * time);
}

Vector3 OffsetAt(float time, Vector3 velocity, float acceleration) {
    return velocity * time + Math::kUp * (acceleration / 2 * time * time);
}

void TakeOff(Actor& actor, Vector3 way) {
    const Vector3 facing = Math::Normalized(Math::Flattened(way));
    if (facing != Math::kZero) {
        actor.Owner().SetRotation(Math::LookRotation(facing));
    }
    actor.PlayAnim("jumpQi");
}

} // namespace Vesk::Jump
