/*
 * Passes this marker to the controller on the main camera, which then reads the marker's distances
 * while it frames the scene. The controller found at the start is remembered, so the stop reaches
 * the same one even if another camera has become the main one.
 */
#include "camera/controllers/SpecialCamera.h"

#include "camera/controllers/ThirdPersonFixCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(SpecialCamera, Component);

void SpecialCamera::Describe(Fields<SpecialCamera>& fields) {
    fields.Add("deltaX", &SpecialCamera::deltaX);
    fields.Add("deltaY", &SpecialCamera::deltaY);
    fields.Add("deltaY_Root", &SpecialCamera::deltaY_Root);
    fields.Add("cameraSmooth", &SpecialCamera::cameraSmooth);
    fields.Method("StartSpecialCamera", &SpecialCamera::StartSpecialCamera);
    fields.Method("StopSpecialCamera", &SpecialCamera::StopSpecialCamera);
}

void SpecialCamera::StartSpecialCamera() {
    const Camera* main = Camera::Main();
    if (main == nullptr) {
        return;
    }
    // Replaces the earlier result even when nothing is found, and a later stop then does nothing.
    _camera = main->Owner().Get<ThirdPersonFixCamera>();
    if (_camera) {
        _camera->StartSpecialCamera(*this);
    }
}

void SpecialCamera::StopSpecialCamera() {
    if (_camera) {
        _camera->StopSpecialCamera();
    }
}

} // namespace Vesk
