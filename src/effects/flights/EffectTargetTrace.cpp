/*
 * Runs one delayed flight at a steady speed. Both forms of Play store the aim and call Launch,
 * which resets the timing. OnFrame waits out the delay, lets Begin fix the course, and gives the
 * effect back once the time is up or there is no course.
 */
#include "effects/flights/EffectTargetTrace.h"

#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "resources/ResManager.h"

namespace Vesk {

VESK_COMPONENT(EffectTargetTrace, Component);

void EffectTargetTrace::Play(float fDelay, SceneObject* target, float fSpeed) {
    _target = target;
    // Begin prefers a point to a target, so one left from an earlier flight would win.
    _vAimPos.reset();
    Launch(fDelay, fSpeed);
}

void EffectTargetTrace::Play(Vector3 aimPos, float fDelay, float fSpeed) {
    _vAimPos = aimPos;
    Launch(fDelay, fSpeed);
}

void EffectTargetTrace::Launch(float fDelay, float fSpeed) {
    _fDelay = fDelay;
    _fSpeed = fSpeed;
    _fStartTime = Clock::Time();
    _fNeedTime = 0;
}

void EffectTargetTrace::OnFrame() {
    const float flown = Clock::Time() - _fStartTime - _fDelay;
    if (flown < 0) {
        return;
    }
    const bool isFlying = _fNeedTime != 0 || Begin();
    if (isFlying && flown <= _fNeedTime) {
        // Scripts rely on this: the flight arcs about the world's origin.
        Owner().SetLocalPosition(Math::Slerp(_vCurPos, vDstPos, flown / _fNeedTime));
    } else {
        ResManager::DestroyEffectTrace(*this);
    }
}

bool EffectTargetTrace::Begin() {
    if (!_vAimPos && !_target) {
        return false;
    }
    _vCurPos = Owner().Position();
    vDstPos = _vAimPos ? *_vAimPos : _target->Position();
    // Without a parent, local and world positions agree, which OnFrame relies on when it sets the
    // local one.
    Owner().SetParent(nullptr);
    Owner().LookAt(vDstPos);
    // A distance of 30 at speed 20 takes 1.5 seconds. No speed or no distance gives 0, which ends
    // the flight.
    _fNeedTime = _fSpeed > 0 ? Math::Distance(_vCurPos, vDstPos) / _fSpeed : 0;
    return _fNeedTime > 0 && Math::IsFinite(_fNeedTime);
}

} // namespace Vesk
