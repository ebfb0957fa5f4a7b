#include "camera/CameraManualRender.h"

#include "camera/LuaCamera.h"
#include "platform/base/Clock.h"
#include "platform/scene/Declare.h"
#include "world/scene/Scene.h"

namespace Vesk {
namespace {

// The rest of the fog, and the ambient intensity, stay the scene's.
void RenderInOwnLight(LuaCamera& camera) {
    const RenderSettingDesc& own = camera.RenderSetting();
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = own.bFog;
    settings.fogMode = own.fogMode;
    settings.skybox = own.skybox;
    settings.ambientLight = own.ambientLight;
    camera.StartRender();
}

} // namespace

VESK_COMPONENT(CameraManualRender, Component);

void CameraManualRender::AddCamera(LuaCamera& camera) {
    if (camera.IsManualRender()) {
        m_cameras.emplace_back(&camera);
    }
}

void CameraManualRender::RemoveCamera(const LuaCamera& camera) {
    std::erase(m_cameras, &camera);
}

void CameraManualRender::OnAfterRender(Camera& /*camera*/) {
    RenderCameras();
}

void CameraManualRender::OnAfterFrame() {
    const Camera* camera = Owner().Get<Camera>();
    if (camera != nullptr && !camera->IsEnabled()) {
        RenderCameras();
    }
}

void CameraManualRender::RenderCameras() {
    // Every main camera that the scripts have made carries this component.
    if (m_cameras.empty() || std::exchange(_lastFrame, Clock::Frame()) == Clock::Frame()) {
        return;
    }
    Scene& scene = Scene::Main();
    scene.PushRenderSetting();
    scene.SetMainLightActive(false);
    // By index: a listener may change the list.
    for (std::size_t i = 0; i < m_cameras.size(); ++i) {
        if (LuaCamera* camera = m_cameras[i].Get()) {
            camera->Contain([camera] { RenderInOwnLight(*camera); });
        }
    }
    scene.PopRenderSetting();
}

} // namespace Vesk
