/*
 * Builds a rig of a parent object, a camera and a projector, and uses it to paint the silhouette
 * of chosen layers on the scenery. OnStart creates the texture first, because the camera draws
 * into it and the projector's material reads it. After each frame the parent is moved to its place
 * by the target and turned towards it, and then the camera is rendered by hand. Most settings are
 * read only while the rig is being built. On destruction the texture is taken out of the shared
 * material before it is released.
 */
#include "effects/shadows/SimpleRealShadow.h"

#include "host/binding/LuaBinding.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/materials/Material.h"
#include "platform/render/materials/Shader.h"
#include "platform/render/renderers/Projector.h"
#include "platform/render/textures/RenderTexture.h"
#include "resources/ResManager.h"

namespace Vesk {
namespace {

// Added to the height for the far clip, so that the view reaches past the target. With the default
// height of 10 the clip is 15, while a rig offset by (-6, 10, 0) stands about 11.7 from its
// target.
constexpr float kReachBeyondHeight = 5;
constexpr std::string_view kShadowTexture = "_ShadowTex";

} // namespace

VESK_LUA_COMPONENT(SimpleRealShadow, LuaObject);

void SimpleRealShadow::Describe(Fields<SimpleRealShadow>& fields) {
    fields.Add("dwCullingMask", &SimpleRealShadow::dwCullingMask);
    fields.Add("dwIgnorlayer", &SimpleRealShadow::dwIgnorlayer);
    fields.Add("tarTextureSize", &SimpleRealShadow::m_tarTextureSize);
    fields.Add("orthocamera_size", &SimpleRealShadow::m_orthocamera_size);
    fields.Add("height", &SimpleRealShadow::m_height);
    fields.Add("aspectRatio", &SimpleRealShadow::m_aspectRatio);
    fields.Add("direction", &SimpleRealShadow::direction);
    fields.Add("shadowMaterial", &SimpleRealShadow::shadowMaterial);
    fields.Add("objTarget", &SimpleRealShadow::objTarget);
}

void SimpleRealShadow::Bind(LuaBinding<SimpleRealShadow>& bind) {
    bind.LuaName("__NativeSimpleRealShadow");
    // Scripts rely on this: the height is written as "height" and read as "hight".
    bind.Read("hight", [](SimpleRealShadow& self) { return static_cast<double>(self.m_height); });
    bind.Write("height", [](SimpleRealShadow& self, int height) { self.m_height = height; });
    bind.Write("direct", [](SimpleRealShadow& self, std::optional<Vector3> offset) {
        // A script that passes nothing leaves the direction as it is.
        self.ResetViewDirection(offset.value_or(self.direction));
    });
    bind.Write("p_orthographic", &SimpleRealShadow::SetOrthographic);
}

void SimpleRealShadow::SetFollowTarget(SceneObject* obj, int m_camSize, int m_rendSize,
                                       LayerMask cullingMask, LayerMask ignorLayer,
                                       float aspectRatio) {
    // Without a target the whole call is ignored, including the sizes and masks that came with it.
    if (obj == nullptr) {
        return;
    }
    m_orthocamera_size = m_camSize > 0 ? m_camSize : m_orthocamera_size;
    m_tarTextureSize = m_rendSize > 0 ? m_rendSize : m_tarTextureSize;
    dwCullingMask = cullingMask != 0 ? cullingMask : dwCullingMask;
    dwIgnorlayer = ignorLayer != 0 ? ignorLayer : dwIgnorlayer;
    m_aspectRatio = aspectRatio > 0 ? aspectRatio : m_aspectRatio;
    objTarget = obj;
    // Before OnStart there is no camera, and CreateCamera picks the mask up from the field later.
    if (orthographic_camera) {
        orthographic_camera->SetCullingMask(dwCullingMask);
    }
}

std::shared_ptr<Material> SimpleRealShadow::GetShadowMaterial(std::string_view path) {
    return ResManager::CreateMaterialFromPrefab(path);
}

void SimpleRealShadow::OnStart() {
    const Camera* mainCamera = Camera::Main();
    // No rig is built without a main camera, and the first OnAfterFrame then finds no parent and
    // switches the component off.
    if (mainCamera == nullptr) {
        return;
    }
    objParent = &SceneObject::Create("shadowparent");
    CreateTexture(*mainCamera);
    CreateCamera(*mainCamera);
    CreateProjector();
}

void SimpleRealShadow::OnAfterFrame() {
    if (!objParent || !orthographic_camera) {
        SetEnabled(false);
        return;
    }
    // Without a target the rig stays where it is and goes on rendering from there.
    if (objTarget) {
        const Vector3 target = objTarget->Position();
        // For a target at the origin, the defaults place the rig at (-6, 10, 0).
        objParent->SetPosition(target + direction + Math::kUp * static_cast<float>(m_height));
        objParent->LookAt(target);
    }
    // Comes after the move, so that the texture shows the casters from where the projector now
    // stands.
    orthographic_camera->Render();
}

void SimpleRealShadow::OnDestroy() {
    // The camera and the projector were created under this parent, so it goes before the texture
    // they use is released.
    if (objParent) {
        objParent->DestroyNow();
    }
    if (shadowMaterial) {
        // The material is shared, and would keep the texture out of its pool.
        shadowMaterial->SetTexture(kShadowTexture, nullptr);
    }
    if (shadowTextrue) {
        // The member is emptied in the same step, so the texture cannot be released a second time
        // from here.
        RenderTexture::ReleaseTemporary(std::exchange(shadowTextrue, nullptr));
    }
    LuaObject::OnDestroy();
}

void SimpleRealShadow::CreateTexture(const Camera& mainCamera) {
    const int width = Math::Clamp(m_tarTextureSize, 1, Screen::kMaxSize);
    // Gives the texture the proportions of the main camera: 1024 wide at 1920 by 1080 makes 1024 *
    // 1080 / 1920 = 576 high. Multiplying first keeps the integer division from losing the ratio,
    // and a pixel width of 0 is divided by as 1.
    const int height = width * mainCamera.PixelHeight() / std::max(mainCamera.PixelWidth(), 1);
    shadowTextrue = RenderTexture::GetTemporary(width, height);
    shadowTextrue->SetName(fmt::format("shadowTexture{}", GetHandle().slot));
}

void SimpleRealShadow::CreateCamera(const Camera& mainCamera) {
    auto& camera = SceneObject::Create("shadowCamera", &*objParent).Add<Camera>();
    // Left disabled because OnAfterFrame renders it explicitly, once the rig has been moved.
    camera.SetEnabled(false);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(static_cast<float>(m_orthocamera_size));
    camera.SetNearClip(mainCamera.NearClip());
    camera.SetFarClip(FarClip());
    camera.SetCullingMask(dwCullingMask);
    camera.SetClearFlags(ClearFlags::Color);
    camera.SetBackgroundColor(Color::kClear);
    camera.SetTargetTexture(shadowTextrue);
    // Fills the pooled texture once before the projector is given it, so nothing left over from an
    // earlier use is shown.
    camera.Render();
    orthographic_camera = &camera;
}

void SimpleRealShadow::CreateProjector() {
    projector = &SceneObject::Create("shadowProject", &*objParent).Add<Projector>();
    projector->SetOrthographic(_bProOrith);
    projector->SetOrthographicSize(static_cast<float>(m_orthocamera_size));
    projector->SetNearClip(0);
    projector->SetFarClip(FarClip());
    projector->SetIgnoreLayers(dwIgnorlayer);
    projector->SetAspect(m_aspectRatio);
    // The material already set wins, then the one from the resources, and last a new one created
    // by name, so there is always one to carry the texture.
    if (!shadowMaterial) {
        shadowMaterial = GetShadowMaterial("Model/ShadowMaterial/ShadowMapMaterial");
    }
    if (!shadowMaterial) {
        shadowMaterial = Material::Create("ShadowMap");
    }
    shadowMaterial->SetTexture(kShadowTexture, shadowTextrue);
    projector->SetMaterial(shadowMaterial);
}

float SimpleRealShadow::FarClip() const {
    return static_cast<float>(m_height) + kReachBeyondHeight;
}

void SimpleRealShadow::SetOrthographic(bool orthographic) {
    // Kept in the field as well, so that a call made before OnStart takes effect in
    // CreateProjector. The camera stays orthographic either way.
    _bProOrith = orthographic;
    if (projector) {
        projector->SetOrthographic(orthographic);
    }
}

} // namespace Vesk
