#pragma once

#include "platform/math/Scalar.h"

#include <glm/glm.hpp>

namespace Vesk {

// Space is left-handed: +x right, +y up, +z forward. Always brace-initialise these: `Vector3 v{};`.
// Their `==` is exact; Math::NearlyEqual has the tolerance.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

} // namespace Vesk

namespace Vesk::Math {

inline constexpr Vector3 kZero{0, 0, 0};
inline constexpr Vector3 kOne{1, 1, 1};
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kLeft{-1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kDown{0, -1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Vector3 kBack{0, 0, -1};

float Dot(Vector2 a, Vector2 b);
float Dot(Vector3 a, Vector3 b);
Vector3 Cross(Vector3 a, Vector3 b);

float Length(Vector2 vector);
float Length(Vector3 vector);
float SquaredLength(Vector2 vector);
float SquaredLength(Vector3 vector);
float Distance(Vector2 a, Vector2 b);
float Distance(Vector3 a, Vector3 b);
float SquaredDistance(Vector3 a, Vector3 b);

// The vector with its height dropped, and the distance that ignores height.
Vector3 Flattened(Vector3 vector);
float FlatDistance(Vector3 a, Vector3 b);

// Zero for a vector shorter than kEpsilon.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector3 ClampLength(Vector3 vector, float maxLength);

// In [0, 180]. A zero vector stands square to everything.
float Angle(Vector2 from, Vector2 to);
float Angle(Vector3 from, Vector3 to);
// Negative when the turn runs against the axis.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);

Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);
Vector3 Reflect(Vector3 vector, Vector3 normal);
// Some unit vector square to this one, level when it can be.
Vector3 Perpendicular(Vector3 vector);
// Component by component, with 0 wherever the divisor is 0.
Vector3 SafeDivide(Vector3 vector, Vector3 divisor);

Vector2 Lerp(Vector2 from, Vector2 to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Vector4 Lerp(Vector4 from, Vector4 to, float t);
Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t);
// Turns the direction and interpolates the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime);

bool NearlyEqual(Vector2 a, Vector2 b);
bool NearlyEqual(Vector3 a, Vector3 b);
bool NearlyEqual(Vector4 a, Vector4 b);
bool IsFinite(Vector2 vector);
bool IsFinite(Vector3 vector);
bool IsFinite(Vector4 vector);

} // namespace Vesk::Math
