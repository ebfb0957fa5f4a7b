/*
 * Moves a position counted in clip lengths and reports the events between the old place and the
 * new one. The position is not folded back, so the repeating modes can tell how many periods a
 * move crosses. Phase folds it by the wrap mode of the latest Advance.
 */
#include "platform/animation/clips/Playhead.h"

#include "platform/animation/clips/AnimationClip.h"
#include "platform/animation/clips/PassedEvents.h"

#include <algorithm>
#include <cmath>

namespace Vesk {
namespace {

// Keeps the division by the length finite for a clip whose only key is at 0.
constexpr float kShortestClip = 1e-4f;

// Whether a move passes any of mark + n * period. The place it leaves does not count.
bool PassesRepeating(double mark, double period, double from, double to) {
    const double start = (from - mark) / period;
    const double end = (to - mark) / period;
    // Floor going forwards and ceil going backwards count a mark that is reached but not one that
    // is left. With a mark at 0.25 and period 1, moving from 0 to 0.25 passes it, and moving on to
    // 0.5 does not.
    return to > from ? std::floor(end) > std::floor(start) : std::ceil(end) < std::ceil(start);
}

WrapMode Resolve(WrapMode wrap, const AnimationClip* clip) {
    if (wrap != WrapMode::Default) {
        return wrap;
    }
    return clip && clip->IsLooping() ? WrapMode::Loop : WrapMode::Once;
}

} // namespace

Playhead::Playhead(float phase)
    : _position(std::isfinite(phase) ? phase : 0), _progress(_position) {}

void Playhead::Advance(const std::shared_ptr<AnimationClip>& clip, float seconds, WrapMode wrap,
                       PassedEvents* events) {
    // Set before the early return, so Phase follows a changed mode even while time stands still.
    _wrap = Resolve(wrap, clip.get());
    if (seconds == 0 || !std::isfinite(seconds)) {
        return;
    }
    const double length = clip ? std::max(clip->Length(), kShortestClip) : 1;
    const double step = seconds / length;
    if (_fresh && step < 0 && _position == 0) {
        _position = 1; // a clip played backwards starts at its end
    }

    // A position from a repeating mode may lie far outside the clip: 3.4 becomes 1 here, so a
    // forward step finishes at once.
    const double from = _wrap == WrapMode::Once ? std::clamp(_position, 0.0, 1.0) : _position;
    _position = from + step;
    _progress += std::abs(step);
    _finished = _wrap == WrapMode::Once && (step > 0 ? _position >= 1 : _position <= 0);
    if (_finished) {
        _position = step > 0 ? 1 : 0;
    }

    if (clip && events) {
        for (std::size_t index = 0; index < clip->Events().size(); ++index) {
            // The cap puts events without a time, which is infinite, at the clip's end. An event
            // is added at most once per call, however many loops the step covers.
            if (Passes(std::min(clip->Events()[index].time / length, 1.0), from, _position)) {
                events->Add(clip, index);
            }
        }
    }
    _fresh = false;
}

float Playhead::Phase() const {
    switch (_wrap) {
    case WrapMode::Loop:
        return static_cast<float>(_position - std::floor(_position));
    case WrapMode::PingPong:
        // Folds every second length back: position 1.25 has the remainder -0.75, which gives phase
        // 0.75 on the way back.
        return static_cast<float>(std::abs(std::remainder(_position, 2.0)));
    default:
        return static_cast<float>(std::clamp(_position, 0.0, 1.0));
    }
}

bool Playhead::Passes(double mark, double from, double to) const {
    if (_fresh && mark == from) {
        return true;
    }
    switch (_wrap) {
    case WrapMode::Loop:
        return PassesRepeating(mark, 1, from, to);
    case WrapMode::PingPong:
        // A mark at 0.25 is met at 0.25 on the way out and at 1.75, which is -0.25 + 2, on the way
        // back.
        return PassesRepeating(mark, 2, from, to) || PassesRepeating(-mark, 2, from, to);
    default:
        return (from < mark && mark <= to) || (to <= mark && mark < from);
    }
}

} // namespace Vesk
