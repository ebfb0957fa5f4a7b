/*
 * Turns the object each frame towards the point that LookPoint derives from the camera's position.
 * Without a camera the rotation is left alone.
 */
#include "camera/controllers/LookAtCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(LookAtCamera, Component);
VESK_COMPONENT(LookAtCameraYRotationOnly, LookAtCamera);

void LookAtCamera::Describe(Fields<LookAtCamera>& fields) {
    fields.Add("cameraToLookAt", &LookAtCamera::_cameraToLookAt);
}

void LookAtCamera::OnFrame() {
    if (_cameraToLookAt) {
        Owner().LookAt(LookPoint(_cameraToLookAt->Owner().Position()));
    }
}

Vector3 LookAtCameraYRotationOnly::LookPoint(const Vector3& camera) const {
    // An object at height 4 and a camera at 10 give an aim at 16.
    return {camera.x, 2 * camera.y - Owner().Position().y, camera.z};
}

} // namespace Vesk
