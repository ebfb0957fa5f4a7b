#pragma once

#include "host/binding/LuaObject.h"
#include "platform/scene/Layers.h"

namespace Vesk {

class Camera;
class LuaCamera;
class LuaLight;

// A little world far from the scene, with a camera of its own, for showing objects by themselves.
// Its object is the root of all that is in it, and is inactive while it is hidden.
class SmallWorld : public LuaObject {
public:
    static void Bind(LuaBinding<SmallWorld>& bind);

    LuaLight& AddLight(Vector3 position);
    // Its local position becomes its place in this world.
    void AddObject(SceneObject& object);
    LuaCamera* GetCamera() const;

    // Mutes the given camera, so that only this world's draws.
    void Show(Camera& pCurCamera);
    // Gives the view back, and destroys all that was added.
    void Hide();

protected:
    void OnCreate() override;

private:
    void CreateCamera();
    void SetCameraActive(bool active);
    void RestoreMutedCamera();

    Ref<LuaCamera> _pCamera;
    Ref<Camera> _pLastCamera;
    LayerMask _dwLastCameraMask = 0;
};

} // namespace Vesk
