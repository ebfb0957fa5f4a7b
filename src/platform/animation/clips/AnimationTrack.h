#pragma once

#include "platform/math/Quaternion.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vesk {

// How one property of one object changes over time. Every value is up to four numbers.
struct AnimationTrack {
    enum class Property : std::uint8_t {
        Position,
        Rotation,    // quaternions as x, y, z, w
        EulerAngles, // degrees, so that two keys can describe a full turn
        Scale,
        Field,
    };
    enum class Interpolation { Step, Linear, Cubic };

    struct Slopes {
        Vector4 in{0};
        Vector4 out{0};
    };

    // The value at a time, the ends held. The cursor remembers the key found last, which makes
    // playing forwards cost the same however many keys there are.
    Vector4 Sample(float time, std::uint32_t& cursor) const;

    std::string path; // from the animated object; empty for that object itself
    Property property = Property::Position;
    std::string className; // with fieldName, what a Field track sets
    std::string fieldName;

    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times; // never empty, never falling
    std::vector<Vector4> values;
    std::vector<Slopes> slopes; // cubic tracks only
};

using AnimationTracks = std::vector<AnimationTrack>;

inline Vector4 RotationToKey(const Quaternion& rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

inline Quaternion KeyToRotation(const Vector4& key) {
    return {key.w, key.x, key.y, key.z};
}

} // namespace Vesk
