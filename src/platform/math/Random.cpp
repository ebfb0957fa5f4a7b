/*
 * Draws numbers, points and rotations from one shared engine, so each call advances the sequence
 * that the others see. After Seed, the same calls in the same order repeat the same draws.
 */
#include "platform/math/Random.h"

#include <random>

namespace Vesk::Random {

namespace {

// The standard distributions differ between libraries, so only the engine's raw bits are used.
std::mt19937& Engine() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

Vector2 OnUnitCircle() {
    const float angle = Range(0.0f, 2 * Math::kPi);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace

void Seed(std::uint32_t seed) {
    Engine().seed(seed);
}

float Value() {
    // 24 bits fit a float exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return static_cast<float>(Engine()() >> 8) * 0x1p-24f;
}

float Range(float from, float to) {
    return Math::LerpUnclamped(from, to, Value());
}

int Range(int from, int to) {
    // In 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{to} - from;
    // Scales 32 random bits to the span: halfway through their range, a span of 6 gives 3.
    // Range(6, 0) counts down and yields 6 to 1.
    const auto offset = static_cast<std::int64_t>(Engine()() * std::abs(span) >> 32);
    return static_cast<int>(span < 0 ? from - offset : from + offset);
}

Vector2 InsideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Value());
    return OnUnitCircle() * radius;
}

Vector3 InsideUnitSphere() {
    const float radius = std::cbrt(Value());
    return OnUnitSphere() * radius;
}

Vector3 OnUnitSphere() {
    // Slices of equal height cover equal areas of a sphere, so an even z spreads the points
    // evenly.
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

Quaternion Rotation() {
    const float share = Value();
    const Vector2 first = OnUnitCircle() * std::sqrt(share);
    const Vector2 second = OnUnitCircle() * std::sqrt(1 - share);
    // The squared lengths are share and 1 - share, so the result has unit length.
    return {first.x, first.y, second.x, second.y};
}

} // namespace Vesk::Random
