#pragma once

#include "host/binding/LuaObject.h"
#include "platform/render/Camera.h"
#include "world/scene/RenderSettingDesc.h"

namespace Vesk {

class LuaCamera;

// Hears of each manual render of a camera, for instance to switch private lights on and off.
class ICameraRenderListener {
public:
    virtual void BeforeRender(LuaCamera& camera) = 0;
    virtual void AfterRender(LuaCamera& camera) = 0;

protected:
    ~ICameraRenderListener() = default;
};

// The scripts' face of the camera on its object.
class LuaCamera : public LuaObject {
public:
    static void Describe(Fields<LuaCamera>& fields);
    static void Bind(LuaBinding<LuaCamera>& bind);

    // Throws when the object has none.
    Camera& GetCamera() const { return *_camera; }

    // Does nothing without a camera.
    void SetClearFlags(ClearFlags flags);
    void SetClearColor(float a, float r, float g, float b);
    void SetCullMask(LayerMask mask) { _camera->SetCullingMask(mask); }
    void SetFieldOfView(int degrees) { _camera->SetFieldOfView(static_cast<float>(degrees)); }
    void SetDepth(int depth) { _camera->SetDepth(static_cast<float>(depth)); }
    const std::shared_ptr<RenderTexture>& GetTargetTexture() const;
    void SetTargetTexture(std::shared_ptr<RenderTexture> target);
    // Glides to that local position in three seconds.
    void CameraMove(const Vector3& target);

    // A manual camera's object stays inactive: CameraManualRender draws it, in its own light.
    bool IsManualRender() const { return m_bManualRender; }
    void SetManualRender(bool manual);
    const RenderSettingDesc& RenderSetting() const { return m_renderSetting; }
    void SetAmbientIntensity(float intensity) { m_renderSetting.ambientIntensity = intensity; }
    void SetAmbientColor(Color color) { m_renderSetting.ambientLight = color; }
    // Draws once, between the listener's two calls.
    void StartRender();

    // An object that is an ICameraRenderListener, or none.
    Ref<Object> CameraListener;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Lua_LookAt(ILuaState& lua);

    Ref<Camera> _camera;
    bool m_bManualRender = false;
    RenderSettingDesc m_renderSetting = {
        .ambientLight = Color::kWhite,
        .ambientIntensity = 0.7f,
        .fogColor = Color::kWhite,
        .fogEndDistance = 85,
        .fogMode = FogMode::Linear,
        .fogStartDistance = 30,
    };

    // Templates and scripts may set these; nothing acts on them.
    int _renderTextureFormat = 2;
    float _scale = 2;
    bool _bScreenshot = false;
};

} // namespace Vesk
