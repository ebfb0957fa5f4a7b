#pragma once

#include "platform/scene/Component.h"

namespace Vesk {

class Camera;

// Keeps its object turned towards a camera.
class LookAtCamera : public Component {
public:
    static void Describe(Fields<LookAtCamera>& fields);

protected:
    void OnFrame() override;

    virtual Vector3 LookPoint(const Vector3& camera) const { return camera; }

private:
    Ref<Camera> _cameraToLookAt;
};

// Despite its name it pitches too: it aims as far beyond the camera's height as it is short of it.
class LookAtCameraYRotationOnly : public LookAtCamera {
protected:
    Vector3 LookPoint(const Vector3& camera) const override;
};

} // namespace Vesk
