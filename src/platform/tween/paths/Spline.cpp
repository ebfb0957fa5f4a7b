/*
 * Evaluates single stretches of a curve, with Hermite turning the neighbouring points into handles
 * and leaving the cubic itself to Bezier.
 */
#include "platform/tween/paths/Spline.h"

namespace Vesk::Spline {

Place Locate(float position, int stretchCount) {
    // The end belongs to the last stretch: position 3 of 3 stretches is stretch 2 with t = 1.
    const int stretch = Math::Clamp(Math::ToInt(position), 0, stretchCount - 1);
    return {stretch, Math::Clamp01(position - static_cast<float>(stretch))};
}

Vector3 Hermite(const Stretch& stretch, float t, float tension, float bias) {
    // A Bezier handle is a third of the tangent, which is the mean of the two chords.
    const auto handle = [&](Vector3 incoming, Vector3 outgoing) {
        // The 6 is 2 for the mean times 3 for the third: chords of 3 and 9 give a handle of 2.
        return (incoming * (1 + bias) + outgoing * (1 - bias)) * ((1 - tension) / 6);
    };
    const Vector3 chord = stretch.to - stretch.from;
    return Bezier(stretch.from, handle(stretch.from - stretch.before, chord), stretch.to,
                  -handle(chord, stretch.after - stretch.to), t);
}

Vector3 Bezier(Vector3 from, Vector3 fromHandle, Vector3 to, Vector3 toHandle, float t) {
    const float rest = 1 - t;
    return from * (rest * rest * rest) + (from + fromHandle) * (3 * rest * rest * t) +
           (to + toHandle) * (3 * rest * t * t) + to * (t * t * t);
}

} // namespace Vesk::Spline
