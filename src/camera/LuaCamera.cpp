/*
 * Lets scripts steer the camera on an object, and lets that camera be drawn on demand. Bind sends
 * some calls through this class and others straight to the camera that _camera refers to, which a
 * template may set or OnCreate looks up. In manual mode the object is switched off and listed with
 * CameraManualRender, which calls StartRender when it is time to draw.
 */
#include "camera/LuaCamera.h"

#include "camera/CameraManualRender.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/effects/HighlightingEffect.h"
#include "platform/widgets/tweens/ValueTweens.h"

namespace Vesk {
namespace {

constexpr float kGlideSeconds = 3;
constexpr int kOrthographic = 1;
constexpr int kFirstRenderPath = static_cast<int>(RenderPath::Default);
constexpr int kLastRenderPath = static_cast<int>(RenderPath::Deferred);

} // namespace

VESK_LUA_COMPONENT(LuaCamera, LuaObject);

void LuaCamera::Describe(Fields<LuaCamera>& fields) {
    fields.Add("camera", &LuaCamera::_camera);
    fields.Add("renderTextureFormat", &LuaCamera::_renderTextureFormat);
    fields.Add("Scale", &LuaCamera::_scale);
    fields.Add("bScreenshot", &LuaCamera::_bScreenshot);
}

void LuaCamera::Bind(LuaBinding<LuaCamera>& bind) {
    auto camera = bind.Through(&LuaCamera::_camera);
    bind.LuaName("__NativeCamera");
    bind.Method("SetClearColor", &LuaCamera::SetClearColor);
    bind.Method("SetClearFlags", &LuaCamera::SetClearFlags);
    bind.Method("SetCullMask", &LuaCamera::SetCullMask);
    bind.Method("SetDepth", &LuaCamera::SetDepth);
    bind.Ignored("SetTargetTexture");
    bind.Method("LookAt", &LuaCamera::Lua_LookAt);
    bind.Method("SetCameraMove", [](LuaCamera& self, Xyz target) { self.CameraMove(target); });
    bind.Method("SetFieldOfView", &LuaCamera::SetFieldOfView);
    camera.Method("SetRenderPath", [](Camera& self, int path) {
        // Scripts pass a plain integer; one outside the range is ignored, so the cast only sees
        // values between the first and last path.
        if (path >= kFirstRenderPath && path <= kLastRenderPath) {
            self.SetRenderPath(static_cast<RenderPath>(path));
        }
    });
    camera.Method("SetProjection",
                  [](Camera& self, int kind) { self.SetOrthographic(kind == kOrthographic); });
    bind.Method("SetIterations", [](LuaCamera& self, int count) {
        // Looked up on each call, so the effect may be added to the object after the camera.
        Require(self.Owner().Get<HighlightingEffect>()).SetIterations(count);
    });

    camera.Property("FieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView);
    camera.Property("farClipPlane", &Camera::FarClip, &Camera::SetFarClip);
    camera.Read("cullingMask", [](Camera& self) { return static_cast<int>(self.CullingMask()); });
    camera.Write("cullingMask", &Camera::SetCullingMask);
    bind.Property("bScreenshot", &LuaCamera::_bScreenshot);
    // Without a camera this reads false, and writing does nothing.
    bind.Read("enabled", [](LuaCamera& self) { return self._camera && self._camera->IsEnabled(); });
    bind.Write("enabled", [](LuaCamera& self, bool enabled) {
        if (self._camera) {
            self._camera->SetEnabled(enabled);
        }
    });
}

void LuaCamera::SetClearFlags(ClearFlags flags) {
    if (_camera) {
        _camera->SetClearFlags(flags);
    }
}

// Alpha comes first here but last in the colour: (1, 0.2, 0.3, 0.4) becomes {0.2, 0.3, 0.4, 1}.
void LuaCamera::SetClearColor(float a, float r, float g, float b) {
    _camera->SetBackgroundColor({r, g, b, a});
}

const std::shared_ptr<RenderTexture>& LuaCamera::GetTargetTexture() const {
    return _camera->TargetTexture();
}

void LuaCamera::SetTargetTexture(std::shared_ptr<RenderTexture> target) {
    _camera->SetTargetTexture(std::move(target));
}

void LuaCamera::CameraMove(const Vector3& target) {
    PositionTween::Begin(Owner(), kGlideSeconds, target);
}

void LuaCamera::SetManualRender(bool manual) {
    // Setting the same mode again ends here, which keeps the camera from being listed twice.
    if (std::exchange(m_bManualRender, manual) == manual) {
        return;
    }
    // The flag must already have its new value: switching the object on can run OnEnable, which
    // would switch it off again if the flag were still true. AddCamera tests the flag too.
    Owner().SetActive(!manual);
    if (manual) {
        CameraManualRender::AddCamera(*this);
    } else {
        CameraManualRender::RemoveCamera(*this);
    }
}

void LuaCamera::StartRender() {
    if (auto* listener = Cast<ICameraRenderListener>(CameraListener.Get())) {
        listener->BeforeRender(*this);
    }
    _camera->Render();
    // Fetched again, since the listener may have been replaced or removed during the render.
    if (auto* listener = Cast<ICameraRenderListener>(CameraListener.Get())) {
        listener->AfterRender(*this);
    }
}

void LuaCamera::OnCreate() {
    LuaObject::OnCreate();
    // A camera set through the "camera" field is kept.
    if (!_camera) {
        _camera = Owner().Get<Camera>();
    }
}

void LuaCamera::OnEnable() {
    // Undoes an activation from elsewhere, so that a manual camera is drawn only through
    // StartRender.
    if (m_bManualRender) {
        Owner().SetActive(false);
    }
}

void LuaCamera::OnDestroy() {
    // The list is static and outlives this object, so the entry goes first. A camera that is not
    // listed is no problem.
    CameraManualRender::RemoveCamera(*this);
    LuaObject::OnDestroy();
}

// Takes a point as three numbers, or an object.
void LuaCamera::Lua_LookAt(ILuaState& lua) {
    // The third argument tells the forms apart: (1, 2, 3) is a point, while a single argument is
    // taken as an object. If it is none, the camera keeps its direction.
    if (!lua.IsNoneOrNil(kFirstArgument + 2)) {
        Owner().LookAt(lua.To<Xyz>(kFirstArgument));
    } else if (const LuaObject* target = GetLuaObject(lua, kFirstArgument)) {
        Owner().LookAt(target->Owner().Position());
    }
}

} // namespace Vesk
