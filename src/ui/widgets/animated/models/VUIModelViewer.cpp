/*
 * Renders objects below a private scene root through a private camera into a render target, and
 * shows the result on the widget's texture. RefLua makes the root, and has to run before Flush and
 * the methods that add contents. Flush makes the target and camera where needed and connects them
 * to the texture. The camera calls back before and after its render, so that the viewer's lights
 * shine just in between. A table shared by the viewers spreads their roots out in space.
 */
#include "ui/widgets/animated/models/VUIModelViewer.h"

#include "actors/Actor.h"
#include "camera/CameraManualRender.h"
#include "camera/handles/LuaMaterial.h"
#include "camera/handles/LuaRenderTexture.h"
#include "camera/lighting/LuaLight.h"
#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/widgets/sprites/UITexture.h"
#include "platform/widgets/tweens/ValueTweens.h"
#include "resources/ResManager.h"
#include "resources/pools/PrefabPoolManager.h"
#include "ui/widgets/animated/PrivateCamera.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr Vector3 kSlotBox{100, 1000, 1000};
constexpr int kSkinningBones = 2;

constexpr int kFieldOfView = 30;
constexpr float kMaxFarPlane = 100;
constexpr Vector3 kCameraPosition{0, 1.1f, 5.5f};
constexpr Vector3 kCameraAngles{0, -180, 0};

void AddTweenPositionEffect(LuaObject* object, Xyz to, float duration, std::optional<int> style) {
    if (object == nullptr) {
        return;
    }
    auto& tween = object->Owner().GetOrAdd<PositionTween>();
    // The tween starts from the present position, so a repeated call moves on from wherever the
    // object now is.
    tween.SetStartToCurrentValue();
    tween.SetTo(to);
    tween.SetDuration(duration);
    // Without a style the movement loops instead of ending at its target.
    tween.SetStyle(style ? static_cast<UITween::Style>(*style) : UITween::Style::Loop);
    tween.PlayForward();
}

// A script's function that does nothing unless its argument is a `Bound`.
template <typename Bound, void (VUIModelViewer::*Add)(SceneObject&)>
void Lua_Add(VUIModelViewer& self, Bound* object) {
    if (object != nullptr) {
        (self.*Add)(object->Owner());
    }
}

} // namespace

VESK_LUA_COMPONENT(VUIModelViewer, VUIWidget);

void VUIModelViewer::Bind(LuaBinding<VUIModelViewer>& bind) {
    bind.Ignored("SetLayer");
    bind.Method("SetBoxColliderSize", &VUIModelViewer::SetBoxColliderSize);
    // Empties the table shared by all viewers, not just this one's entry. Spaces already made keep
    // their positions.
    bind.Method("ResetParameter", [] { arrBeOccupied.fill(nullptr); });
    BindPicture(bind);
    BindContents(bind);
}

void VUIModelViewer::BindPicture(LuaBinding<VUIModelViewer>& bind) {
    using Self = VUIModelViewer;
    bind.Method("Flush", &Self::Flush);
    bind.Method("Release", &Self::Release);
    bind.Method("SetRTSize", &Self::SetRTSize);
    bind.Method("SetSize", &Self::SetSize);
    // Only stored here; ShowTarget applies it during the next Flush.
    bind.Method("SetShader", [](Self& self, std::string_view name) { self._shaderRes = name; });
    // Read when a camera is made, so a change does not reach a camera that already exists.
    bind.Method("SetPreRender", [](Self& self, bool manual) { self.bPreRender = manual; });
    bind.Method("GetCamera", &Self::GetCamera);
    bind.Method("GetRenderTexture", [](Self& self) { return self._rtTexture.Get(); });
    bind.Method("SetMaterial", [](Self& self, LuaMaterial* material) {
        if (material != nullptr) {
            self._rtWidget->SetMaterial(material->GetMaterial());
        }
    });
    bind.Method("SetAntiAliasing", [](Self& self, int level) {
        if (self._rtTexture) {
            self._rtTexture->SetAntiAliasing(level);
        }
    });
    bind.Method("SetAmbientIntensity", [](Self& self, float intensity) {
        if (self._camera) {
            self._camera->SetAmbientIntensity(intensity);
        }
    });
    bind.Method("SetAmbientColor", [](Self& self, float r, float g, float b) {
        if (self._camera) {
            self._camera->SetAmbientColor({r, g, b, 1});
        }
    });
}

void VUIModelViewer::BindContents(LuaBinding<VUIModelViewer>& bind) {
    using Self = VUIModelViewer;
    bind.Method("AddActor", Lua_Add<Actor, &Self::AddActor>);
    bind.Method("AddObject", Lua_Add<LuaObject, &Self::AddObject>);
    bind.Method("AddPrefab", Lua_Add<LuaObject, &Self::AddPrefab>);
    bind.Method("AddLight", [](Self& self, Xyz position) { return &self.AddLight(position); });
    bind.Method("Remove", [](Self& self, LuaObject* object) {
        // Gives the script its object back if it was taken out of this space, and null otherwise.
        return object != nullptr && self.Remove(object->Owner()) ? object : nullptr;
    });
    bind.Method("Clear", &Self::Clear);
    bind.Method("AddTweenMoveEffect", AddTweenPositionEffect);
    bind.Through(&Self::_pSceneRoot).Method("SetActivied", &SceneObject::SetActive);
}

VUIModelViewer::~VUIModelViewer() {
    Release();
    // DoDestroy clears this reference, so a space it has already ended is not destroyed again.
    if (SceneObject* space = GetRoot()) {
        space->Destroy();
    }
}

void VUIModelViewer::RefLua() {
    VUIWidget::RefLua();
    if (!_pSceneRoot) {
        CreateSpace();
    }
    if (_hroot) {
        _hroot->AddModelView(*this);
    }
}

void VUIModelViewer::Flush() {
    // Undoes the hiding done by Clear, so a cleared viewer can be filled and shown again.
    Owner().SetActive(true);
    SceneObject& space = *_pSceneRoot;
    if (!_rtTexture) {
        _rtTexture = &PrivateCamera::CreateTarget(_dwRTWidth, _dwRTHeight);
    }
    if (!_camera) {
        CreateCamera();
    }
    // Connected on each Flush, because one of the two may be new while the other was kept. Clear,
    // for example, drops the camera but not the target.
    _camera->SetTargetTexture(_rtTexture->GetTexture());
    ShowTarget();
    // Switching off and on makes the objects in the space go through disabling and enabling again,
    // even if the space was already active.
    space.SetActive(false);
    space.SetActive(true);
}

void VUIModelViewer::SetRTSize(int width, int height) {
    _dwRTWidth = width;
    _dwRTHeight = height;
}

void VUIModelViewer::SetSize(int width, int height) {
    _dwWidth = width;
    _dwHeight = height;
}

void VUIModelViewer::Release() {
    if (_rtTexture) {
        _rtTexture->Destroy();
    }
}

UITexture* VUIModelViewer::GetUITexture() const {
    return _rtWidget.Get();
}

void VUIModelViewer::AddActor(SceneObject& actor) {
    AddPrefab(actor);
    for (SkinnedMeshRenderer* skin : actor.GetAllInTree<SkinnedMeshRenderer>()) {
        skin->SetBlendQuality(kSkinningBones);
    }
}

void VUIModelViewer::AddPrefab(SceneObject& object) {
    SceneObject& space = *_pSceneRoot;
    Util::SetObjectLayer(object, HLayerMask::UIModelView);
    // The object keeps its world position when it gets its new parent. With the space at the
    // origin for that moment, world and local position agree, and moving the space back carries
    // the object along. An object at world (0, 1, 0) ends at local (0, 1, 0).
    space.SetLocalPosition(Math::kZero);
    object.SetParent(&space);
    space.SetLocalPosition(_rootPos);
}

void VUIModelViewer::AddObject(SceneObject& object) {
    // Read before AddPrefab, which overwrites the local position with the world one. The two
    // differ when the former parent stood away from the origin.
    const Vector3 offset = object.LocalPosition();
    AddPrefab(object);
    object.SetLocalPosition(offset);
}

bool VUIModelViewer::Remove(SceneObject& object) {
    // SetParent runs only for a direct child of this space, so deeper descendants and objects held
    // elsewhere stay where they are.
    return _pSceneRoot && _pSceneRoot == object.Parent() && object.SetParent(nullptr);
}

LuaLight& VUIModelViewer::AddLight(const Vector3& position) {
    SceneObject& space = *_pSceneRoot;
    LuaLight& light = ResManager::CreateLight();
    light.Owner().SetParent(&space);
    light.Owner().SetLocalPosition(position);
    // Stays off until BeforeRender, so that it does not light what other cameras draw.
    light.GetLight().SetEnabled(false);
    m_lights.emplace_back(&light.GetLight());
    return light;
}

void VUIModelViewer::Clear() {
    m_lights.clear();
    // Has to come before the camera reference is dropped: SetRendering does nothing without a
    // camera, and a manual one would stay registered for rendering.
    SetRendering(false);
    _camera = nullptr;
    if (_pSceneRoot) {
        // Walks a copy of the child list, because handing a child to the pool can change the list
        // itself. Lights from AddLight are children too and go the same way.
        for (SceneObject* child : _pSceneRoot->Children().Snapshot()) {
            PrefabPoolManager::Instance().RestorObject(*child);
        }
    }
    Owner().SetActive(false);
}

void VUIModelViewer::DoDestroy() {
    // The table outlives each viewer, so the entry must be given up here for the slot to be used
    // again. A viewer that found all slots taken has no entry to clear.
    for (Ref<VUIModelViewer>& holder : arrBeOccupied) {
        if (holder == this) {
            holder = nullptr;
        }
    }
    Release();
    if (SceneObject* space = GetRoot()) {
        // Hands the children to the pool before the space is destroyed, which would take them
        // along.
        Clear();
        space->Destroy();
        _pSceneRoot = nullptr;
    }
    VUIWidget::OnDestroy();
}

void VUIModelViewer::BeforeRender(LuaCamera& /*camera*/) {
    SwitchLights(true);
}

void VUIModelViewer::AfterRender(LuaCamera& /*camera*/) {
    SwitchLights(false);
}

void VUIModelViewer::OnEnable() {
    SetRendering(true);
}

void VUIModelViewer::OnDisable() {
    SetRendering(false);
    VUIWidget::OnDisable();
}

void VUIModelViewer::OnDestroy() {
    DoDestroy();
    if (_hroot) {
        _hroot->RemoveModelView(*this);
    }
}

// With every slot held it stands in the first, without holding that.
int VUIModelViewer::TakeSlot() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!arrBeOccupied[slot]) {
            arrBeOccupied[slot] = this;
            return slot;
        }
    }
    return 0;
}

void VUIModelViewer::CreateSpace() {
    // The slot sets x alone: slot 0 gives (50, -500, -500), slot 1 (-50, -500, -500) and slot 2
    // (-150, -500, -500), so neighbours stand 100 apart.
    _rootPos = kSlotBox * Vector3(0.5f - static_cast<float>(TakeSlot()), -0.5f, -0.5f);
    _pSceneRoot = &SceneObject::Create("ModelViewSpace");
    // As the space survives a level change, it has to be destroyed explicitly, which DoDestroy and
    // the destructor do.
    _pSceneRoot->KeepAcrossLevels();
    _pSceneRoot->SetLocalPosition(_rootPos);
}

void VUIModelViewer::CreateCamera() {
    _camera = &PrivateCamera::Create("Camera Model View", *_pSceneRoot, kMaxFarPlane);
    // Must be set before SetRendering, which chooses its way of switching by this mode.
    _camera->SetManualRender(bPreRender);
    _camera->SetFieldOfView(kFieldOfView);
    _camera->SetDepth(-1);
    // Stands 5.5 along z and 1.1 up, and the half turn about y makes it look back towards the
    // middle of the space.
    _camera->Owner().SetLocalPosition(kCameraPosition);
    _camera->Owner().SetLocalEuler(kCameraAngles);
    // Without this listener BeforeRender would not be called and the lights would stay dark.
    _camera->CameraListener = this;
    // Makes up for an OnEnable that came before there was a camera and so had no effect.
    SetRendering(IsRunning());
}

void VUIModelViewer::ShowTarget() {
    if (!_rtWidget) {
        _rtWidget = Owner().Get<UITexture>();
    }
    if (!_rtWidget) {
        Log::Warning(" VUIModelViewer not found render target");
        return;
    }
    _rtWidget->SetSize(_dwWidth, _dwHeight);
    _rtWidget->SetMainTexture(_rtTexture->GetTexture());
    // Without a name from SetShader, the texture keeps the shader it has.
    if (!_shaderRes.empty()) {
        _rtWidget->SetShader(ResManager::GetShader(_shaderRes));
    }
}

// The space is not below the widget, so its camera would go on drawing for a hidden panel.
void VUIModelViewer::SetRendering(bool rendering) {
    if (!_camera) {
        return;
    }
    // An automatic camera is switched through its object, while a manual one is put on or taken
    // off the list of CameraManualRender.
    if (!_camera->IsManualRender()) {
        _camera->Owner().SetActive(rendering);
        return;
    }
    // Removed in both cases, so that enabling twice in a row does not list the camera twice.
    CameraManualRender::RemoveCamera(*_camera);
    if (rendering) {
        CameraManualRender::AddCamera(*_camera);
    }
}

void VUIModelViewer::SwitchLights(bool on) {
    for (const Ref<Light>& light : m_lights) {
        // An entry can be empty when its light was destroyed before the list was cleared.
        if (light) {
            light->SetEnabled(on);
        }
    }
}

} // namespace Vesk
