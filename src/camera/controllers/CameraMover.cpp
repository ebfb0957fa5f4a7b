/*
 * Plays a timed push of the camera as a function of the time since it began, so no step depends on
 * the one before. DoMove records the starting pose and makes this controller active through
 * CameraMgr, UpdateCamera picks the stage, and Finish restores the pose and hands control back to
 * the third camera.
 */
#include "camera/controllers/CameraMover.h"

#include "camera/controllers/CameraMgr.h"
#include "host/binding/LuaBinding.h"
#include "platform/base/Clock.h"

namespace Vesk {
namespace {

void SwitchControllers(const SceneObject& camera, enumCameraControlType type) {
    if (auto* manager = camera.Get<CameraMgr>()) {
        manager->ActiveCamera(type);
    }
}

} // namespace

VESK_LUA_COMPONENT(CameraMover, ObjectCamera);

void CameraMover::Describe(Fields<CameraMover>& fields) {
    fields.Add("fHight", &CameraMover::m_fHight);
    fields.Add("fRuntime", &CameraMover::m_fRuntime);
    fields.Add("fTotalTime", &CameraMover::m_fTotalTime);
    fields.Add("fEndRunTime", &CameraMover::m_fEndRunTime);
    fields.Method("DoMove", &CameraMover::MoveAsSet);
}

void CameraMover::DoMove(float hight, float runtime, float allTime, float delay) {
    SwitchControllers(Owner(), enumCameraControlType::moveCamera);
    _origPos = Owner().LocalPosition();
    _origRot = Owner().LocalRotation();
    m_fHight = hight;
    m_fRuntime = runtime;
    m_fTotalTime = allTime;
    // A delay puts the start in the future, so the elapsed time stays negative and nothing moves
    // until then.
    m_fStartTime = Clock::Time() + delay;
    m_bIsRunning = true;
}

void CameraMover::UpdateCamera() {
    const float elapsed = Clock::Time() - m_fStartTime;
    if (!IsActive() || !m_bIsRunning || elapsed <= 0) {
        return;
    }
    // Elapsed time is above 0 here, so the runtime is too whenever this branch divides by it.
    if (elapsed <= m_fRuntime) {
        PushBy(elapsed / m_fRuntime);
        return;
    }
    const float returning = elapsed - m_fTotalTime;
    if (returning <= 0) {
        return;
    }
    if (returning < m_fEndRunTime) {
        // With the default times the push ends at 0.5 s and the return runs from 2 s to 3 s; at
        // 2.25 s the share is 0.75.
        PushBy(1 - returning / m_fEndRunTime);
    } else {
        Finish();
    }
}

void CameraMover::PushBy(float share) {
    // Uses the recorded rotation, because the third camera may turn the object during the move.
    Owner().SetLocalPosition(_origPos + _origRot * Math::kForward * (m_fHight * share));
}

void CameraMover::Finish() {
    m_bIsRunning = false;
    Owner().SetLocalPosition(_origPos);
    Owner().SetLocalRotation(_origRot);
    SwitchControllers(Owner(), enumCameraControlType::thirdCamera);
}

} // namespace Vesk
