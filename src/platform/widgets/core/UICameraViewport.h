#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class Camera;

// Confines the camera on its object to the part of the screen between two corners of a panel.
class UICameraViewport : public Component {
public:
    static void Describe(Fields<UICameraViewport>& fields);

    // The camera that shows the corners. Without one the viewport stays as it is.
    void SetSourceCamera(Camera* camera);

protected:
    void OnAfterFrame() override;

private:
    Ref<Camera> _sourceCamera;
    Ref<SceneObject> _bottomLeft;
    Ref<SceneObject> _topRight;
};

} // namespace Vesk
