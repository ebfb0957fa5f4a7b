#pragma once

#include "camera/controllers/ObjectCamera.h"

namespace Vesk {

// Lets the scripts fly the main camera to a point.
class StoryCamera : public ObjectCamera {
public:
    static void Bind(LuaBinding<StoryCamera>& bind);

    // Does nothing when no object was tagged as the main camera at the start.
    void CastToNpc(const Vector3& point, float seconds);

protected:
    void OnStart() override;

private:
    Ref<SceneObject> mCamera;
};

} // namespace Vesk
