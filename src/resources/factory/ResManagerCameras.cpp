/*
 * Makes the light and camera objects for scripts, each pairing an engine component with its Lua
 * wrapper.
 */
#include "resources/ResManager.h"

#include "camera/LuaCamera.h"
#include "camera/lighting/LuaLight.h"
#include "platform/render/Camera.h"
#include "platform/render/lighting/Light.h"

namespace Vesk {

LuaLight& ResManager::CreateLight() {
    SceneObject::AdmitNew<Light, LuaLight>();
    SceneObject& object = SceneObject::Create("light");
    // The engine component goes on before its wrapper, and Init runs once both are there.
    object.Add<Light>().SetType(LightType::Point);
    LuaLight& light = object.Add<LuaLight>();
    light.Init();
    return light;
}

LuaCamera& ResManager::CreateCamera() {
    SceneObject::AdmitNew<Camera, LuaCamera>();
    SceneObject& object = SceneObject::Create("Camera");
    object.Add<Camera>();
    return object.Add<LuaCamera>();
}

} // namespace Vesk
