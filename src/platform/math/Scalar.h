#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Angles are in degrees throughout, unless a name says radians.
namespace Vesk::Math {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Lengths below this count as zero.
inline constexpr float kEpsilon = 1e-5f;

// Unlike std::clamp it accepts reversed limits (the lower one wins), and turns NaN into `min`.
template <typename T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (!(value >= min)) {
        return min;
    }
    return value > max ? max : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

constexpr float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where the value stands between the two, clamped to [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline bool IsFinite(float value) {
    return std::isfinite(value);
}

// Equal but for rounding, at any magnitude.
bool NearlyEqual(float a, float b);

// No further from it than the tolerance.
inline bool IsWithin(float value, float wanted, float tolerance) {
    return std::abs(value - wanted) <= tolerance;
}

inline bool IsNearlyWhole(float value, float tolerance) {
    return IsWithin(value, std::round(value), tolerance);
}

// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}

// In [0, |length|); 0 for a length of 0.
float Mod(float value, float length);
int Mod(int value, int length);
// Runs from 0 to the length and back.
float PingPong(float value, float length);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
// A critically damped spring; the caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);

// The shortest turn, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float from, float to, float maxStep);
float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

// Truncates. Out of range gives the nearest limit and NaN gives 0, where a cast is undefined.
template <std::integral Integer>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value > static_cast<double>(Limits::min())) {
        return static_cast<Integer>(value);
    }
    return value <= 0 ? Limits::min() : 0;
}

constexpr int ToInt(double value) {
    return Saturate<int>(value);
}

constexpr std::int64_t ToInt64(double value) {
    return Saturate<std::int64_t>(value);
}

inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

} // namespace Vesk::Math
