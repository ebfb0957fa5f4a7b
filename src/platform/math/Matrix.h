#pragma once

#include "platform/math/Quaternion.h"

namespace Vesk {

// Column-major; `a * b` applies b first.
using Matrix4 = glm::mat4;

} // namespace Vesk

namespace Vesk::Math {

inline constexpr Matrix4 kIdentityMatrix{1.0f};

// Scales, then rotates, then moves.
Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);
// The reverse, for a matrix without shear. A mirror comes back as a negative x scale.
void Decompose(const Matrix4& matrix, Vector3& position, Quaternion& rotation, Vector3& scale);
// Undoes Compose. An axis scaled to nothing stays collapsed.
Matrix4 ComposeInverse(Vector3 position, Quaternion rotation, Vector3 scale);
// All zeros for a matrix that has no inverse.
Matrix4 Inverse(const Matrix4& matrix);

Vector3 TransformPoint(const Matrix4& matrix, Vector3 point);
// Ignores the translation.
Vector3 TransformVector(const Matrix4& matrix, Vector3 vector);
// With the perspective divide.
Vector3 ProjectPoint(const Matrix4& matrix, Vector3 point);

// From a view space that looks along +z to clip space with depth in [-1, 1].
Matrix4 Perspective(float verticalFieldOfView, float aspect, float near, float far);
Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

} // namespace Vesk::Math
