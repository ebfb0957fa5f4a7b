/*
 * Adds random offsets to an object's pose, with an intensity that drains over time. Jitter leaves
 * its offsets in place, while PoseShake wraps it and returns to a recorded pose before each step,
 * so that they don't add up.
 */
#include "camera/controllers/Jitter.h"

#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneObject.h"

namespace Vesk {
namespace {

// For an intensity of 1.
constexpr float kPositionReach = 0.005f;
constexpr float kRotationReach = 0.001f;

} // namespace

void Jitter::Start(float intensity, float seconds) {
    _intensity = intensity;
    // An intensity of 30 over 0.15 s drains at 200 a second.
    _decay = seconds > 0 ? intensity / seconds : Math::kInfinity;
}

void Jitter::Step(SceneObject& object, const Vector4& rates) {
    if (!IsActive()) {
        return;
    }
    const auto nudge = [this] { return Random::Range(-_intensity, _intensity) * kRotationReach; };
    Quaternion rotation = object.Rotation();
    rotation.x += nudge() * rates.x;
    rotation.y += nudge() * rates.y;
    rotation.z += nudge() * rates.z;
    rotation.w += nudge() * rates.w;
    // The nudges change the quaternion's length, so it must be brought back to a unit rotation.
    object.SetRotation(Math::Normalized(rotation));
    object.SetPosition(object.Position() +
                       Random::InsideUnitSphere() * _intensity * kPositionReach);
    _intensity -= _decay * Clock::Delta();
}

void PoseShake::Start(const SceneObject& object, float intensity, float seconds) {
    // A restart keeps the first pose, as the present one is already displaced.
    if (!std::exchange(_shaking, true)) {
        _originalPos = object.Position();
        _originalRot = object.Rotation();
    }
    _jitter.Start(intensity, seconds);
}

bool PoseShake::Step(SceneObject& object, const Vector4& rates) {
    if (!_shaking) {
        return false;
    }
    object.SetPosition(_originalPos);
    object.SetRotation(_originalRot);
    // Read before the jitter drains, so the last displacement is still shown and the next call
    // restores the pose and reports the end.
    _shaking = _jitter.IsActive();
    _jitter.Step(object, rates);
    return !_shaking;
}

} // namespace Vesk
