/*
 * Works out a track's value at a time by finding the two keys around it and blending them as the
 * interpolation asks.
 */
#include "platform/animation/clips/AnimationTrack.h"

#include <algorithm>

namespace Vesk {
namespace {

// The last key at or before a time that lies strictly between the first and the last key.
std::uint32_t FindKey(const std::vector<float>& times, float time, std::uint32_t hint) {
    // Playing forwards mostly stays at the same key or moves to the next. A hint that no longer
    // fits, even one past the end, only costs the search below.
    for (const std::uint32_t key : {hint, hint + 1}) {
        if (key + 1 < times.size() && times[key] <= time && time < times[key + 1]) {
            return key;
        }
    }
    return static_cast<std::uint32_t>(std::ranges::upper_bound(times, time) - times.begin() - 1);
}

// The slopes must already be multiplied by the time between the keys, since t runs from 0 to 1 and
// not in seconds.
Vector4 Hermite(Vector4 from, Vector4 leaving, Vector4 to, Vector4 arriving, float t) {
    const float rest = 1 - t;
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * rest - arriving * t) * (t * rest);
}

} // namespace

Vector4 AnimationTrack::Sample(float time, std::uint32_t& cursor) const {
    // Written as a negation so that a time that is not a number also gets the first value instead
    // of reaching the key search.
    if (!(time > times.front())) {
        return values.front();
    }
    if (time >= times.back()) {
        return values.back();
    }
    cursor = FindKey(times, time, cursor);
    const Vector4& from = values[cursor];
    if (interpolation == Interpolation::Step) {
        return from;
    }

    const Vector4& to = values[cursor + 1];
    const float span = times[cursor + 1] - times[cursor];
    // The span is above zero even where keys share a time, because FindKey returns a key whose
    // successor is strictly later.
    const float fraction = (time - times[cursor]) / span;
    if (interpolation == Interpolation::Cubic) {
        return Hermite(from, slopes[cursor].out * span, to, slopes[cursor + 1].in * span, fraction);
    }
    if (property == Property::Rotation) {
        return RotationToKey(glm::slerp(KeyToRotation(from), KeyToRotation(to), fraction));
    }
    return glm::mix(from, to, fraction);
}

} // namespace Vesk
