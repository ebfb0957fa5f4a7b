/*
 * Vector arithmetic built up from Dot, Length and Normalized. Normalized returns exactly kZero
 * when a vector has no usable direction, and Angle, Perpendicular and Slerp compare with kZero to
 * catch that case, so the exact value matters. Several Vector2 versions set z to 0 and run the
 * Vector3 code, which keeps the edge cases the same in both.
 */
#include "platform/math/Vector.h"

#include "platform/math/Quaternion.h"

namespace Vesk::Math {

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return glm::cross(a, b);
}

float Length(Vector2 vector) {
    return std::sqrt(SquaredLength(vector));
}

float Length(Vector3 vector) {
    return std::sqrt(SquaredLength(vector));
}

float SquaredLength(Vector2 vector) {
    return Dot(vector, vector);
}

float SquaredLength(Vector3 vector) {
    return Dot(vector, vector);
}

float Distance(Vector2 a, Vector2 b) {
    return Length(a - b);
}

float Distance(Vector3 a, Vector3 b) {
    return Length(a - b);
}

float SquaredDistance(Vector3 a, Vector3 b) {
    return SquaredLength(a - b);
}

Vector3 Flattened(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

float FlatDistance(Vector3 a, Vector3 b) {
    return Length(Flattened(a - b));
}

Vector2 Normalized(Vector2 vector) {
    return Vector2(Normalized(Vector3(vector, 0)));
}

Vector3 Normalized(Vector3 vector) {
    const float length = Length(vector);
    // The length is also infinite when the squares overflow; such a vector becomes zero too, as do
    // those with NaN.
    return length > kEpsilon && IsFinite(length) ? vector / length : kZero;
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    // A length equal to the limit leaves the vector untouched, so no rounding creeps in.
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

float Angle(Vector2 from, Vector2 to) {
    return Angle(Vector3(from, 0), Vector3(to, 0));
}

float Angle(Vector3 from, Vector3 to) {
    // Unit vectors keep the cross and dot products in range whatever the input lengths, and turn
    // unusable input into kZero for the test below.
    from = Normalized(from);
    to = Normalized(to);
    if (from == kZero || to == kZero) {
        return 90;
    }
    // The arc cosine alone loses all precision near 0 and 180.
    return std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // From kForward to kRight around kUp is +90, and the reverse is -90. Parallel and opposite
    // vectors have a zero cross product, which Sign counts as positive, so a half turn gives +180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    // `onto` need not have unit length. If it is too short to have a direction the projection is
    // zero, and ProjectOnPlane and Reflect then return their vector unchanged.
    const Vector3 direction = Normalized(onto);
    return direction * Dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 Reflect(Vector3 vector, Vector3 normal) {
    // Taking the projection away once lands on the plane, twice on the far side: (1, -1, 0)
    // against kUp becomes (1, 1, 0).
    return vector - 2.0f * Project(vector, normal);
}

Vector3 Perpendicular(Vector3 vector) {
    // Normalizing first makes the outer threshold depend on steepness and not on length. A
    // vertical or zero vector leaves nothing of the cross product, and kRight is square to both.
    const Vector3 level = Normalized(Cross(kUp, Normalized(vector)));
    return level == kZero ? kRight : level;
}

Vector3 SafeDivide(Vector3 vector, Vector3 divisor) {
    Vector3 result{};
    for (int axis = 0; axis < 3; ++axis) {
        result[axis] = divisor[axis] == 0 ? 0 : vector[axis] / divisor[axis];
    }
    return result;
}

Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vector4 Lerp(Vector4 from, Vector4 to, float t) {
    return from + (to - from) * Clamp01(t);
}

Vector3 LerpUnclamped(Vector3 from, Vector3 to, float t) {
    return from + (to - from) * t;
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    // Without two directions there is no turn to make, so the straight line has to do.
    if (start == kZero || end == kZero) {
        return Lerp(from, to, t);
    }
    const Quaternion turn = Slerp(kIdentity, FromToRotation(start, end), t);
    // The unit direction is turned first and then scaled: halfway between lengths 2 and 4 it is 3
    // long.
    return turn * start * Lerp(Length(from), Length(to), t);
}

Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    return Vector2(MoveTowards(Vector3(from, 0), Vector3(to, 0), maxStep));
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The second test matters for a negative step, which would otherwise divide by zero when the
    // points coincide.
    if (distance <= maxStep || distance == 0) {
        return to;
    }
    // Here the fraction is below 1, so the target is not passed. It is left unclamped so that a
    // negative step moves away: from 0 towards 10 by -2 gives -2.
    return LerpUnclamped(from, to, maxStep / distance);
}

Vector3 SmoothDamp(Vector3 from, Vector3 to, Vector3& velocity, float smoothTime, float deltaTime) {
    Vector3 result{};
    for (int axis = 0; axis < 3; ++axis) {
        // The axes are damped independently, each with its own part of `velocity`, so one can
        // reach its target and stop while the others still move.
        result[axis] = SmoothDamp(from[axis], to[axis], velocity[axis], smoothTime, deltaTime);
    }
    return result;
}

bool NearlyEqual(Vector2 a, Vector2 b) {
    // Unlike the scalar version this tolerance is absolute: the points must lie less than kEpsilon
    // apart, however large they are.
    return SquaredLength(a - b) < kEpsilon * kEpsilon;
}

bool NearlyEqual(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < kEpsilon * kEpsilon;
}

bool NearlyEqual(Vector4 a, Vector4 b) {
    return glm::dot(a - b, a - b) < kEpsilon * kEpsilon;
}

bool IsFinite(Vector2 vector) {
    return IsFinite(vector.x) && IsFinite(vector.y);
}

bool IsFinite(Vector3 vector) {
    return IsFinite(vector.x) && IsFinite(vector.y) && IsFinite(vector.z);
}

bool IsFinite(Vector4 vector) {
    return IsFinite(Vector3(vector)) && IsFinite(vector.w);
}

} // namespace Vesk::Math
