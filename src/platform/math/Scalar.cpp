/*
 * Wraps, eases and steps single numbers, and does the same for angles. The angle functions turn
 * their target into `from` plus the shortest turn, then use the plain arithmetic, so results stay
 * near `from` and can leave [0, 360). SmoothDamp holds no state itself: its speed lives in the
 * caller's `velocity`, which must be passed back on the next call.
 */
#include "platform/math/Scalar.h"

#include <algorithm>
#include <cstdlib>

namespace Vesk::Math {

bool NearlyEqual(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    const float tolerance = kRelativeTolerance * std::max(std::abs(a), std::abs(b));
    // The exact test is needed for two zeros, whose tolerance is 0, and for equal infinities,
    // whose difference is NaN.
    return a == b || std::abs(a - b) < tolerance;
}

float Mod(float value, float length) {
    length = std::abs(length);
    float rest = std::fmod(value, length);
    if (rest < 0) {
        rest += length;
    }
    // A tiny negative rest rounds up to the length itself.
    return rest > 0 && rest < length ? rest : 0;
}

int Mod(int value, int length) {
    if (length == 0) {
        return 0;
    }
    // In 64 bits, because the absolute value of the lowest int does not fit an int.
    const std::int64_t span = std::abs(std::int64_t{length});
    // `%` keeps the sign of the value, hence the second round: for -1 and 3 it is (-1 + 3) % 3 =
    // 2.
    return static_cast<int>((value % span + span) % span);
}

float PingPong(float value, float length) {
    // For value 4 and length 3, Mod gives 4 of 6, and 3 - |4 - 3| = 2, on the way back.
    return length - std::abs(Mod(value, 2 * length) - length);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(smoothTime, kEpsilon);
    const float stiffness = 2 / smoothTime;
    const float reach = maxSpeed * smoothTime;
    // Limiting the distance that the spring sees is what limits the speed.
    const float offset = Clamp(from - to, -reach, reach);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * offset) * deltaTime;

    velocity = (velocity - stiffness * drift) * decay;
    const float next = from - offset + (offset + drift) * decay;
    // Negative once the step has passed the target; stopping there prevents an overshoot.
    if ((to - from) * (to - next) < 0) {
        velocity = 0;
        return to;
    }
    return next;
}

float DeltaAngle(float from, float to) {
    const float turn = Mod(to - from, 360.0f);
    // From 10 to 350 Mod gives 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    return MoveTowards(from, from + DeltaAngle(from, to), maxStep);
}

float SmoothDampAngle(float from, float to, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    return SmoothDamp(from, from + DeltaAngle(from, to), velocity, smoothTime, deltaTime, maxSpeed);
}

} // namespace Vesk::Math
