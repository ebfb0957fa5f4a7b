/*
 * Follows each finger from landing to removal and derives its phase, movement and taps. _touches
 * holds what callers see and _contacts the bookkeeping, with the same index for the same touch, so
 * both must grow and shrink together. BeginFrame ages the touches first; Press, Lift and CancelAll
 * then change them within the frame.
 */
#include "platform/input/TouchTracker.h"

#include "platform/base/Screen.h"

#include <algorithm>

namespace Vesk {

namespace {

// A touch this soon after the last one, and this near, continues its run of taps.
constexpr double kTapSeconds = 0.4;
constexpr float kTapPixels = 40;

// A finger's tip covers some millimetres and rolls as it lifts; a mouse stays where it is put.
constexpr float kFingerTapMillimetres = 2;
constexpr float kMouseTapPixels = 10;

} // namespace

// At 10 pixels per millimetre a finger may stray 20 pixels.
float TapReach(bool isMouse) {
    return isMouse ? kMouseTapPixels : kFingerTapMillimetres * Screen::PixelsPerMillimetre();
}

void TouchTracker::BeginFrame(double time) {
    _time = time;
    // Backwards, so that erasing does not shift the entries still to be visited.
    for (auto index = std::ssize(_touches) - 1; index >= 0; --index) {
        Touch& touch = _touches[index];
        if (touch.IsOver()) {
            _touches.erase(_touches.begin() + index);
            _contacts.erase(_contacts.begin() + index);
        } else {
            // Delivers an ending held back by End. A touch that lands and lifts in frame 1 shows
            // Began there, Ended in frame 2, and is gone in frame 3.
            touch.phase = _contacts[index].ending.value_or(TouchPhase::Stationary);
            touch.delta = {};
        }
    }
}

// A finger already down is moved. When the tracker is full a new one is ignored, without counting
// as a tap.
void TouchTracker::Press(int finger, Vector2 position) {
    if (const auto index = IndexOf(finger)) {
        Move(*index, position);
    } else if (_touches.size() < kMaxTouches) {
        _touches.push_back({.fingerId = FreeFingerId(finger),
                            .position = position,
                            .rawPosition = position,
                            .tapCount = CountTap(position),
                            .isMouse = finger == kMouseFinger});
        _contacts.push_back({finger, _time});
    }
}

void TouchTracker::Lift(int finger, Vector2 position) {
    if (const auto index = IndexOf(finger)) {
        Move(*index, position);
        End(*index, TouchPhase::Ended);
    }
}

void TouchTracker::CancelAll() {
    for (std::size_t index = 0; index < _touches.size(); ++index) {
        // A touch lifted earlier in the frame keeps its normal ending.
        if (!_contacts[index].ending) {
            End(index, TouchPhase::Canceled);
        }
    }
}

std::optional<std::size_t> TouchTracker::IndexOf(int finger) const {
    for (std::size_t index = 0; index < _contacts.size(); ++index) {
        // An ending contact no longer matches, so a finger that lands again in the same frame
        // starts a new touch.
        if (_contacts[index].finger == finger && !_contacts[index].ending) {
            return index;
        }
    }
    return std::nullopt;
}

std::optional<bool> TouchTracker::IsTap(int finger) const {
    // Newest first and including ended touches, so the verdict is still there just after the lift.
    for (auto index = std::ssize(_contacts) - 1; index >= 0; --index) {
        if (_contacts[index].finger == finger) {
            return _touches[index].isTap;
        }
    }
    return std::nullopt;
}

int TouchTracker::FreeFingerId(int wanted) const {
    int id = wanted >= 0 && wanted < static_cast<int>(kMaxTouches) ? wanted : 0;
    // Touches that are over still occupy their ids: if 0 is wanted while 0 and 1 are present, the
    // result is 2.
    while (std::ranges::count(_touches, id, &Touch::fingerId) > 0) {
        ++id;
    }
    return id;
}

int TouchTracker::CountTap(Vector2 position) {
    // Measured from the previous landing, not the first: landings in one place at 1.0, 1.3 and 1.6
    // seconds count 1, 2, 3, and one at 2.2 starts again at 1.
    const bool continues = _time - _lastTap.time <= kTapSeconds &&
                           Math::Distance(position, _lastTap.position) <= kTapPixels;
    _lastTap = {position, _time, continues ? _lastTap.count + 1 : 1};
    return _lastTap.count;
}

void TouchTracker::Move(std::size_t index, Vector2 position) {
    Touch& touch = _touches[index];
    if (position == touch.position) {
        return;
    }
    touch.delta += position - touch.position;
    touch.position = position;
    if (Math::Distance(position, touch.rawPosition) > TapReach(touch.isMouse)) {
        touch.isTap = false;
    }
    // Only the frame's first move sets the time, and a touch that has just begun stays Began.
    if (touch.phase == TouchPhase::Stationary) {
        touch.phase = TouchPhase::Moved;
        touch.deltaTime = static_cast<float>(_time - _contacts[index].lastChange);
        _contacts[index].lastChange = _time;
    }
}

void TouchTracker::End(std::size_t index, TouchPhase phase) {
    _contacts[index].ending = phase;
    // Began has to be seen for a frame first; BeginFrame applies the ending afterwards.
    if (_touches[index].phase != TouchPhase::Began) {
        _touches[index].phase = phase;
    }
}

} // namespace Vesk
