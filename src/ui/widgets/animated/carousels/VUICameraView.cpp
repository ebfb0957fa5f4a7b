/*
 * Draws a separate widget tree into a render texture and shows that on the UITexture of its
 * object. OnCreate makes the view root, the texture and the camera in that order, with the camera
 * as a child of the view root's object. That object starts outside this widget's own hierarchy, so
 * this class connects it to the panel and destroys it itself.
 */
#include "ui/widgets/animated/carousels/VUICameraView.h"

#include "camera/LuaCamera.h"
#include "camera/handles/LuaRenderTexture.h"
#include "host/binding/LuaBinding.h"
#include "platform/render/textures/RenderTexture.h"
#include "platform/widgets/sprites/UITexture.h"
#include "ui/widgets/animated/PrivateCamera.h"

namespace Vesk {
namespace {

constexpr int kFieldOfView = 60;

} // namespace

VESK_LUA_COMPONENT(VUICameraView, VUIWidget);

void VUICameraView::Bind(LuaBinding<VUICameraView>& bind) {
    bind.Method("GetCamera", [](VUICameraView& self) { return self.m_camera.Get(); });
    bind.Read("viewRoot", &VUICameraView::m_viewRoot);
    bind.Property("dwRTWidth", &VUICameraView::_dwRTWidth);
    bind.Property("dwRTHeight", &VUICameraView::_dwRTHeight);
    bind.Property("dwNTWidth", &VUICameraView::_dwNTWidth);
    bind.Property("dwNTHeight", &VUICameraView::_dwNTHeight);
}

// The view root need not be a child, and joins the panel all the same.
void VUICameraView::RefLua() {
    VUIWidget::RefLua();
    // VUICircleSprite moves the view root inside its own object, and then it is not constructed a
    // second time here.
    if (m_viewRoot && !m_viewRoot->Owner().IsInside(Owner())) {
        m_viewRoot->ConstructUI(PanelRoot());
    }
}

LuaCamera& VUICameraView::viewCamera() const {
    return *m_camera;
}

void VUICameraView::OnCreate() {
    auto* picture = Owner().Get<UITexture>();
    if (picture != nullptr) {
        // An existing picture decides the size of the render texture; otherwise the fields decide
        // the size of both. They are used only during creation, so a script that writes them later
        // resizes nothing.
        _dwRTWidth = picture->Width();
        _dwRTHeight = picture->Height();
    } else {
        picture = &Owner().Add<UITexture>();
        picture->SetSize(_dwRTWidth, _dwRTHeight);
    }
    VUIWidget::OnCreate();

    SceneObject& view = SceneObject::Create(viewName);
    view.KeepAcrossLevels(); // as panels are
    m_viewRoot = &view.Add<VUIWidget>();
    m_viewRoot->ConstructUI(PanelRoot());

    _rtTexture = &PrivateCamera::CreateTarget(_dwRTWidth, _dwRTHeight);
    picture->SetMainTexture(_rtTexture->GetTexture());
    m_camera = &PrivateCamera::CreateForInterface("viewCamera", view);
    m_camera->SetFieldOfView(kFieldOfView);
    m_camera->SetTargetTexture(_rtTexture->GetTexture());
}

void VUICameraView::OnDestroy() {
    if (_rtTexture) {
        _rtTexture->Destroy();
    }
    if (m_viewRoot) {
        m_viewRoot->Owner().Destroy();
    }
    VUIWidget::OnDestroy();
}

} // namespace Vesk
