/*
 * Shakes an object by adding a jolt to an offset on each physics step and placing the object at
 * its saved position plus that offset. DoShake saves the position and the start time;
 * OnPhysicsStep does the rest and puts the object back when the time is used up.
 */
#include "effects/looks/ActorAttackEffect.h"

#include "platform/base/Clock.h"
#include "platform/math/Random.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_ENUM_NAMES(enumShakeType, random, row, column)

VESK_COMPONENT(ActorAttackEffect, Component);

void ActorAttackEffect::Describe(Fields<ActorAttackEffect>& fields) {
    fields.Add("shakeType", &ActorAttackEffect::shakeType);
    fields.Add("shakeIntensity", &ActorAttackEffect::shakeIntensity);
    fields.Add("shakeTime", &ActorAttackEffect::shakeTime);
    fields.Add("shakeRate", &ActorAttackEffect::_shakeRate);
}

void ActorAttackEffect::DoShake(enumShakeType type, float intensity, float durtime, float delay) {
    // A running shake's offset comes off first, or repeated hits would move the actor for good.
    if (_offsetInfo != Math::kZero) {
        Owner().SetLocalPosition(Owner().LocalPosition() - std::exchange(_offsetInfo, Math::kZero));
    }
    shakeType = type;
    _shakeParam = {true, intensity, durtime, Clock::Time() + delay, Owner().LocalPosition()};
}

void ActorAttackEffect::OnPhysicsStep() {
    if (!_shakeParam.bShake || Clock::Time() < _shakeParam.fStart) {
        return;
    }
    if (_shakeParam.durTime > 0) {
        // Jolts add up, so the object drifts rather than trembling around its place. With an
        // intensity of 2 and a rate of 0.1, a `column` step adds 0.02 to 0.2 of the backward
        // vector, before flattening.
        _offsetInfo += Math::Flattened(NextJolt() * _shakeParam.intensity * _shakeRate);
        _shakeParam.durTime -= Clock::Delta();
    } else {
        _shakeParam.bShake = false;
        // With the offset at zero, the line below restores the saved position exactly.
        _offsetInfo = Math::kZero;
    }
    Owner().SetLocalPosition(_shakeParam.originalPos + _offsetInfo);
}

Vector3 ActorAttackEffect::NextJolt() const {
    const Vector3 backward = -Owner().Forward();
    switch (shakeType) {
    case enumShakeType::row:
        return Math::kZero;
    case enumShakeType::column:
        return backward * Random::Range(0.1f, 1.0f);
    default:
        return backward + Random::InsideUnitSphere();
    }
}

} // namespace Vesk
