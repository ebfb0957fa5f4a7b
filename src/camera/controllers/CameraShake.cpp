/*
 * Steps the shake once a frame and, on the frame that restores the pose, calls the end handler if
 * there is one. A shake restarted before its end therefore reports only one end.
 */
#include "camera/controllers/CameraShake.h"

#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(CameraShake, Component);

void CameraShake::Describe(Fields<CameraShake>& fields) {
    fields.Add("shakeIntensity", &CameraShake::_shakeIntensity);
    fields.Add("shakeTime", &CameraShake::_shakeTime);
    fields.Method("DoShake", static_cast<void (CameraShake::*)()>(&CameraShake::DoShake));
}

void CameraShake::OnFrame() {
    if (_shake.Step(Owner()) && shakeEnd) {
        // A copy, since the handler may replace itself.
        const ShakeEndHandler handler = shakeEnd;
        handler();
    }
}

} // namespace Vesk
