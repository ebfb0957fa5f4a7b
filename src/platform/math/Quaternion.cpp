/*
 * Builds, converts and blends rotations. AngleAxis underlies the Euler and direction-to-direction
 * constructors, and most results pass through Normalized, which replaces degenerate values with
 * the identity. A quaternion and its negative are the same rotation, so comparisons and blends
 * have to disregard the overall sign.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>

namespace Vesk::Math {

namespace {

// Rounding must not turn a zero angle into 359.9999.
float ToPositiveDegrees(double radians) {
    constexpr double kNoise = 1e-4;
    const double degrees = glm::degrees(radians);
    return degrees > -kNoise && degrees <= 0 ? 0 : Mod(static_cast<float>(degrees), 360.0f);
}

} // namespace

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Quaternion FromEuler(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll});
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr double kGimbalLock = 1e-5;
    // Normalising again in double removes the float rounding left by the first pass, which would
    // otherwise show in the angles.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(Normalized(rotation))));
    // The horizontal length of the forward axis, which is the cosine of the pitch. With pitch 30
    // it is 0.866 and forward y is -0.5, so atan2 gives 30 back and stays accurate near the
    // vertical, where an arcsine would not.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-axes[2].y, level));
    if (level < kGimbalLock) {
        // Looking straight up or down, yaw and roll are one turn.
        return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {pitch, ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    axis = Normalized(axis);
    if (axis == kZero || !IsFinite(degrees)) {
        return kIdentity;
    }
    // A quaternion holds half the angle: 90 degrees gives w = cos 45 = 0.707.
    const double half = glm::radians(double{degrees}) / 2;
    return {static_cast<float>(std::cos(half)), axis * static_cast<float>(std::sin(half))};
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == kZero) {
        return kIdentity;
    }
    const Vector3 right = Normalized(Cross(Normalized(up), forward));
    // With `up` zero or along `forward` there is no sideways axis to build from, so roll is left
    // to the shortest turn.
    if (right == kZero) {
        return FromToRotation(kForward, forward);
    }
    // The up axis is rebuilt from the other two, since the given `up` need not be perpendicular to
    // `forward`.
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vector3 axis = Cross(from, to);
    // Opposite directions have no cross product to serve as an axis. Equal ones have none either,
    // but their zero axis correctly yields the identity below.
    if (Dot(from, to) < 0 && Normalized(axis) == kZero) {
        // Of all the half turns, the one that keeps a level direction level.
        return AngleAxis(180, Cross(from, Perpendicular(from)));
    }
    return AngleAxis(Angle(from, to), axis);
}

Quaternion Inverse(Quaternion rotation) {
    // The conjugate is the inverse only for unit quaternions.
    return glm::conjugate(rotation);
}

Quaternion Normalized(Quaternion rotation) {
    const float length = glm::length(rotation);
    return length > kEpsilon && IsFinite(length) ? rotation / length : kIdentity;
}

float Angle(Quaternion from, Quaternion to) {
    const Quaternion turn = Inverse(from) * to;
    const float sine = Length(Vector3(turn.x, turn.y, turn.z));
    // The vector part holds the sine of the half angle and w its cosine. Dropping the sign of w
    // picks the shorter way, so the result does not pass 180.
    return 2 * std::atan2(sine, std::abs(turn.w)) * kRadiansToDegrees;
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    t = Clamp01(t);
    // A negative dot product means the two lie on opposite signs; flipping `to` keeps the blend on
    // the shorter way.
    return Normalized(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion SlerpUnclamped(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The first test also catches an angle of 0 before the division. With 90 degrees to go and a
    // limit of 30, t is a third; a negative limit clamps to t = 0 and stays at `from`.
    return angle <= std::max(maxDegrees, 0.0f) ? to : Slerp(from, to, maxDegrees / angle);
}

bool NearlyEqual(Quaternion a, Quaternion b) {
    constexpr float kTolerance = 1e-6f;
    // For unit quaternions this accepts a difference of up to about 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 1 - kTolerance;
}

bool IsFinite(Quaternion rotation) {
    return IsFinite(Vector4(rotation.x, rotation.y, rotation.z, rotation.w));
}

} // namespace Vesk::Math
