/*
 * Builds a separate root with its own camera, and swaps the view between that camera and the one
 * in use. OnCreate places the root and makes the camera once, both inactive. Show saves the other
 * camera's culling mask and sets it to 0; Hide puts the mask back and empties the world. Both go
 * through RestoreMutedCamera, so at most one camera is muted by this world at a time.
 */
#include "world/preview/SmallWorld.h"

#include "camera/LuaCamera.h"
#include "camera/lighting/LuaLight.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/Camera.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

// Sets both the distance of the world from the origin on two axes and, halved to 300, how far its
// camera sees.
constexpr float kWorldSize = 600;
// The same for every preview world.
constexpr Vector3 kPlace{0, -kWorldSize, -kWorldSize};
constexpr int kFieldOfView = 30;

void Lua_AddObject(SmallWorld& self, LuaObject* object) {
    if (object != nullptr) {
        self.AddObject(object->Owner());
    }
}

void Lua_Show(SmallWorld& self, LuaObject* current) {
    // Without a camera to mute, nothing is shown and the present state stays; the script only gets
    // a warning.
    if (current == nullptr) {
        Log::Warning("Show Small World Need A Camera, When Close The World. Return To Origin.");
    } else if (auto* camera = current->Owner().Get<Camera>()) {
        self.Show(*camera);
    } else {
        Log::Warning("Show Small World Need A Camera Component.");
    }
}

} // namespace

VESK_LUA_COMPONENT(SmallWorld, LuaObject);

void SmallWorld::Bind(LuaBinding<SmallWorld>& bind) {
    bind.LuaName("__NativeSmallWorld");
    bind.Method("AddLight", [](SmallWorld& self, Xyz at) { return &self.AddLight(at); });
    bind.Method("AddObject", Lua_AddObject);
    bind.Method("Show", Lua_Show);
    bind.Method("Hide", &SmallWorld::Hide);
    bind.Method("GetCamera", &SmallWorld::GetCamera);
}

LuaLight& SmallWorld::AddLight(Vector3 position) {
    LuaLight& light = ResManager::CreateLight();
    light.Owner().SetParent(&Owner());
    light.Owner().SetLocalPosition(position);
    return light;
}

void SmallWorld::AddObject(SceneObject& object) {
    // Read before the parent changes and written back after it, so the same numbers count from the
    // new root: an object at local (1, 0, 2) stays at local (1, 0, 2).
    const Vector3 position = object.LocalPosition();
    object.SetParent(&Owner());
    object.SetLocalPosition(position);
}

LuaCamera* SmallWorld::GetCamera() const {
    return _pCamera.Get();
}

void SmallWorld::Show(Camera& pCurCamera) {
    // Must come before the mask is read. If the same camera is shown twice, its mask is 0 by then,
    // and saving that would lose the real one.
    RestoreMutedCamera();
    _pLastCamera = &pCurCamera;
    _dwLastCameraMask = pCurCamera.CullingMask();
    pCurCamera.SetCullingMask(0);
    SetCameraActive(true);
    Owner().SetActive(true);
}

void SmallWorld::Hide() {
    SetCameraActive(false);
    for (SceneObject& child : Owner().Children()) {
        // Spares the world's own camera, which the next Show needs and which is made only in
        // OnCreate.
        if (child.Get<Camera>() == nullptr) {
            child.Destroy();
        }
    }
    RestoreMutedCamera();
    Owner().SetActive(false);
}

void SmallWorld::OnCreate() {
    LuaObject::OnCreate();
    Owner().SetLocalPosition(kPlace);
    Owner().SetActive(false);
    CreateCamera();
}

void SmallWorld::CreateCamera() {
    LuaCamera& camera = ResManager::CreateCamera();
    camera.GetCamera().SetFarClip(kWorldSize / 2);
    camera.GetCamera().SetBackgroundColor(Color::kBlack);
    camera.SetClearFlags(ClearFlags::Sky);
    camera.SetFieldOfView(kFieldOfView);
    camera.Owner().SetParent(&Owner());
    camera.Owner().SetActive(false);
    camera.Owner().SetLocalPosition(Math::kZero);
    _pCamera = &camera;
}

void SmallWorld::SetCameraActive(bool active) {
    if (_pCamera) {
        _pCamera->Owner().SetActive(active);
    }
}

void SmallWorld::RestoreMutedCamera() {
    // Emptying the reference makes a second call do nothing, so a later Hide cannot write an old
    // mask over a newer one. A camera destroyed meanwhile is skipped.
    if (const Ref<Camera> muted = std::exchange(_pLastCamera, nullptr)) {
        muted->SetCullingMask(_dwLastCameraMask);
    }
}

} // namespace Vesk
