/*
 * Builds the cameras and render targets with which a widget draws a scene of its own into a
 * texture. The two are made separately: the caller sets the target on the camera and destroys it
 * when done, as VUICameraView does.
 */
#include "ui/widgets/animated/PrivateCamera.h"

#include "camera/LuaCamera.h"
#include "platform/scene/SceneObject.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

constexpr float kInterfaceFarPlane = 5;
constexpr int kColorFormat = 0;
constexpr int kDepthBits = 24;

} // namespace

LuaCamera& PrivateCamera::Create(std::string_view name, SceneObject& parent, float farPlane) {
    LuaCamera& camera = ResManager::CreateCamera();
    camera.Owner().SetName(name);
    camera.Owner().SetParent(&parent, Keep::LocalPose);
    camera.SetClearFlags(ClearFlags::Color);
    // With an alpha of 0, whatever the camera leaves undrawn stays transparent in its target.
    camera.SetClearColor(0, 0, 0, 0);
    camera.GetCamera().SetFarClip(farPlane);
    return camera;
}

LuaCamera& PrivateCamera::CreateForInterface(std::string_view name, SceneObject& parent) {
    LuaCamera& camera = Create(name, parent, kInterfaceFarPlane);
    camera.SetCullMask(MaskOf(HLayerMask::UI));
    return camera;
}

LuaRenderTexture& PrivateCamera::CreateTarget(int width, int height) {
    return ResManager::CreateRenderTarget(width, height, kColorFormat, kDepthBits);
}

} // namespace Vesk
