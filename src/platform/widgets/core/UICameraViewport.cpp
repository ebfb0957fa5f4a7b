/*
 * Maps two corner objects through a source camera after each frame and gives the rectangle between
 * them to the camera on its own object.
 */
#include "platform/widgets/core/UICameraViewport.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"

namespace Vesk {

VESK_COMPONENT(UICameraViewport, Component);

void UICameraViewport::Describe(Fields<UICameraViewport>& fields) {
    fields.Add("sourceCamera", &UICameraViewport::_sourceCamera);
    fields.Add("bottomLeft", &UICameraViewport::_bottomLeft);
    fields.Add("topRight", &UICameraViewport::_topRight);
}

void UICameraViewport::SetSourceCamera(Camera* camera) {
    _sourceCamera = camera;
}

void UICameraViewport::OnAfterFrame() {
    auto* camera = Owner().Get<Camera>();
    if (camera == nullptr || !_sourceCamera || !_bottomLeft || !_topRight) {
        return;
    }
    // The corners are read anew each time, so the viewport follows their movement. Nothing here
    // sorts them: the first must appear below and to the left of the second.
    const Vector2 min(_sourceCamera->WorldToViewportPoint(_bottomLeft->Position()));
    const Vector2 max(_sourceCamera->WorldToViewportPoint(_topRight->Position()));
    camera->SetViewport(Rect::FromMinMax(min, max));
}

} // namespace Vesk
