/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's.
 */
#pragma once

#include "platform/math/Quaternion.h"

#include <LinearMath/btTransform.h>

namespace Vesk {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vector3 position, Quaternion rotation) {
    // Bullet takes w last, whereas Quaternion is built with w first; swapping them would give a
    // different rotation.
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Quaternion FromBullet(const btQuaternion& rotation) {
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

} // namespace Vesk
