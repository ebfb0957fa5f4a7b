/*
 * Stores keyframes in time order and interpolates between neighbours with cubic Hermite segments.
 * Construction goes through AddKey, which keeps times finite, unique and sorted; Evaluate relies
 * on that for its binary search and for dividing by the time between keys.
 */
#include "platform/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace Vesk {

namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    // Equal times would divide by zero, so they count as flat.
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

} // namespace

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector(keys)) {}

Curve::Curve(const std::vector<Keyframe>& keys) {
    // Keys may come in any order. Of several with the same time the first one wins, and the rest
    // are dropped.
    for (const Keyframe& key : keys) {
        AddKey(key);
    }
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = Slope({startTime, startValue}, {endTime, endValue});
    return {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    // Both keys have zero tangents, which gives a smooth start and stop: from 0 to 1, a quarter of
    // the way in the value is 0.15625.
    return {{startTime, startValue}, {endTime, endValue}};
}

float Curve::EndTime() const {
    return _keys.empty() ? 0 : _keys.back().time;
}

int Curve::AddKey(const Keyframe& key) {
    auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (!std::isfinite(key.time) || (place != _keys.end() && place->time == key.time)) {
        return -1;
    }
    place = _keys.insert(place, key);
    return static_cast<int>(place - _keys.begin());
}

int Curve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value});
    if (index >= 0) {
        // The new key changes the slope its neighbours should have, so their tangents are
        // overwritten too. SmoothTangents ignores an index off either end.
        SmoothTangents(index - 1);
        SmoothTangents(index);
        SmoothTangents(index + 1);
    }
    return index;
}

void Curve::RemoveKey(int index) {
    if (index >= 0 && index < std::ssize(_keys)) {
        _keys.erase(_keys.begin() + index);
    }
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // Written as a negation so that a NaN time also takes the first value.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // The two checks above put the time strictly inside the curve, so `next` is neither the first
    // key nor the end.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Keyframe::time);
    const Keyframe& from = *(next - 1);
    const Keyframe& to = *next;
    if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    // The first part eases between the values and the second bends it to the tangents. For a line
    // from 0 to 1 at t = 0.25 they give 0.15625 + 0.09375 = 0.25.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outTangent * rest - to.inTangent * t);
}

void Curve::SmoothTangents(int index) {
    const int last = static_cast<int>(_keys.size()) - 1;
    if (index < 0 || index > last) {
        return;
    }
    // An end key uses its only neighbour, and a lone key is compared with itself and gets slope 0.
    const float slope = Slope(_keys[std::max(index - 1, 0)], _keys[std::min(index + 1, last)]);
    _keys[index].inTangent = slope;
    _keys[index].outTangent = slope;
}

} // namespace Vesk
