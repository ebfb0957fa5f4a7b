#pragma once

#include <initializer_list>
#include <vector>

namespace Vesk {

// Tangents are slopes; an infinite one makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;
};

// A Hermite curve. Its keys stay sorted by time, and it holds its end values beyond them.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(const std::vector<Keyframe>& keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    // The time of the last key, or 0.
    float EndTime() const;

    // The key's index, or -1 when its time is taken or not finite.
    int AddKey(const Keyframe& key);
    // The same, with the tangents of the key and its neighbours smoothed.
    int AddKey(float time, float value);
    void RemoveKey(int index);

    // 0 without keys.
    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    void SmoothTangents(int index);

    std::vector<Keyframe> _keys;
};

} // namespace Vesk
