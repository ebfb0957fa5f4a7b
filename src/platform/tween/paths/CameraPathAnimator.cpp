/*
 * Carries a target along the path by adding speed times frame time to `_travelled`, which counts
 * progress within a round whatever the direction. DistanceAlong turns that progress into a
 * distance from the path's start, according to the mode. Each frame advances first and places the
 * target after, so when a single run ends, the target is still put at the very end in that frame.
 */
#include "platform/tween/paths/CameraPathAnimator.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "platform/tween/paths/CameraPath.h"

namespace Vesk {
namespace {

// A speed point of 0 is a near stop that the target gets past, not a trap.
constexpr float kSlowestSpeed = 0.1f;
// How much of the path, to either side, is looked at to find its direction.
constexpr float kGlance = 0.05f;

} // namespace

VESK_COMPONENT(CameraPathAnimator, Component);

void CameraPathAnimator::Describe(Fields<CameraPathAnimator>& fields) {
    fields.Add("target", &CameraPathAnimator::_target);
    fields.Add("mode", &CameraPathAnimator::_mode);
    fields.Add("speed", &CameraPathAnimator::_speed);
    fields.Add("playOnStart", &CameraPathAnimator::_playOnStart);
}

void CameraPathAnimator::Play() {
    // The exchange sets the flag and returns its old value, so a call during play keeps the
    // progress, while one after Stop starts over.
    if (!std::exchange(_playing, true)) {
        _travelled = 0;
    }
}

SceneObject* CameraPathAnimator::Target() const {
    return _target.Get();
}

void CameraPathAnimator::SetTarget(SceneObject* target) {
    _target = target;
}

void CameraPathAnimator::OnStart() {
    if (_playOnStart) {
        Play();
    }
}

void CameraPathAnimator::OnFrame() {
    const CameraPath* path = _playing ? Owner().Get<CameraPath>() : nullptr;
    // Without a path or points, playing stays on and the progress waits.
    if (path == nullptr || path->GetShape().points.empty()) {
        return;
    }
    Advance(*path);
    if (_target) {
        PlaceTarget(*path);
    }
}

void CameraPathAnimator::Advance(const CameraPath& path) {
    const float length = path.Length();
    // The speed is read where the target stands before this step.
    const std::optional<float> given = path.SpeedAt(DistanceAlong(length));
    // A speed point is held to a minimum because a target that stops there would never reach the
    // next one. The component's own speed may be 0, but a negative one doesn't turn the direction
    // round.
    const float speed = given ? std::max(kSlowestSpeed, *given) : std::max(0.0f, _speed);
    _travelled += speed * Clock::Delta();

    if (_mode == Mode::Loop || _mode == Mode::ReverseLoop) {
        _travelled = Math::Mod(_travelled, length);
    } else if (_mode == Mode::PingPong) {
        // A round is there and back, so it wraps at twice the length.
        _travelled = Math::Mod(_travelled, 2 * length);
    } else if (!(_travelled < length)) {
        _travelled = length;
        _playing = false;
    }
}

bool CameraPathAnimator::IsGoingBack(float length) const {
    return _mode == Mode::Reverse || _mode == Mode::ReverseLoop ||
           (_mode == Mode::PingPong && _travelled > length);
}

float CameraPathAnimator::DistanceAlong(float length) const {
    if (_mode == Mode::PingPong) {
        // With length 10, a progress of 13 is distance 7 on the way back. In a reverse mode, a
        // progress of 3 gives 7 too.
        return Math::PingPong(_travelled, length);
    }
    return IsGoingBack(length) ? length - _travelled : _travelled;
}

void CameraPathAnimator::PlaceTarget(const CameraPath& path) const {
    const float distance = DistanceAlong(path.Length());
    const Vector3 position = path.PositionAt(distance);
    _target->SetPosition(position);
    if (const std::optional<Quaternion> rotation = path.RotationAt(distance)) {
        _target->SetRotation(*rotation);
        return;
    }
    // The sign follows the direction of travel, so a target going back faces where it is heading.
    // At an end PositionAt clamps one of the two places, and the other still gives the direction.
    const float glance = IsGoingBack(path.Length()) ? -kGlance : kGlance;
    const Vector3 ahead = path.PositionAt(distance + glance) - path.PositionAt(distance - glance);
    _target->LookAt(position + Math::Normalized(ahead));
}

} // namespace Vesk
