#pragma once

#include "platform/math/Vector.h"

// Cubic curves through or between points.
namespace Vesk::Spline {

// Enough straight pieces to measure the curve between two points by.
inline constexpr int kSamplesPerStretch = 32;

// The ends of a stretch, and their outer neighbours.
struct Stretch {
    Vector3 before{};
    Vector3 from{};
    Vector3 to{};
    Vector3 after{};
};

struct Place {
    int stretch = 0;
    float t = 0;
};

// Splits 2.25 into stretch 2 and a quarter, clamped to the stretches, of which there must be one.
Place Locate(float position, int stretchCount);

// The stretch from point `index` to the next. Beyond an open end the line goes straight on.
template <typename PointAt>
Stretch Around(int index, int pointCount, bool closed, const PointAt& point) {
    const auto wrapped = [&](int each) { return point(Math::Mod(each, pointCount)); };
    const Vector3 from = wrapped(index);
    const Vector3 to = wrapped(index + 1);
    return {closed || index > 0 ? wrapped(index - 1) : from + (from - to), from, to,
            closed || index + 2 < pointCount ? wrapped(index + 2) : to + (to - from)};
}

// Catmull-Rom by default. Tension 1 makes straight lines; a positive bias overshoots each point.
Vector3 Hermite(const Stretch& stretch, float t, float tension = 0, float bias = 0);
// The handles are offsets from their ends.
Vector3 Bezier(Vector3 from, Vector3 fromHandle, Vector3 to, Vector3 toHandle, float t);

} // namespace Vesk::Spline
