/*
 * Films a model on a stage far from the others and shows the picture where the widget lies on
 * screen. OnCreate takes a number for the stage and sets up the camera. UpdateView then runs from
 * OnAnchor for anchored widgets and late in the frame for the rest: it clips the widget against
 * its panel, maps what is left to the camera's viewport and puts camera and model on the stage.
 * The camera goes on and off with the widget.
 */
#include "ui/toolkit/models/UIModel.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"

namespace Vesk {

namespace {

// Stages stand in a row along x, so model 3 has its stage at x 300.
constexpr float kStageSpacing = 100;
constexpr float kStageZ = -50;
constexpr float kNearClip = 0.3f;
// Holds until the first ArrangeStage, which sets mFarClipPlane.
constexpr float kFirstFarClip = 10;
// In world units.
constexpr float kNarrowestView = 0.01f;
// Keeps rounding differences between equal edges from counting as a cut.
constexpr float kEdgeTolerance = 0.001f;
// How far the model steps aside for each unit cut off its view.
constexpr float kShiftFactor = 1.5f;

// Corners 0 and 2 lie diagonally opposite, at the minimum and the maximum.
float WidthOf(const UICorners& corners) {
    return corners[2].x - corners[0].x;
}

} // namespace

VESK_COMPONENT(UIModel, UIParticle);

void UIModel::Describe(Fields<UIModel>& fields) {
    fields.Add("mOffsetX", &UIModel::mOffsetX);
    fields.Add("mOffsetY", &UIModel::mOffsetY);
    fields.Add("mOffsetZ", &UIModel::mOffsetZ);
    fields.Add("mFov", &UIModel::mFov);
    fields.Add("mFarClipPlane", &UIModel::mFarClipPlane);
    fields.Add("mOrthographic", &UIModel::mOrthographic);
    fields.Add("fx", &UIModel::fx);
    fields.Add("modelCamera", &UIModel::_givenCamera);
}

SceneObject& UIModel::root2attachCamera() {
    // Made on first use, and again if the earlier object is gone.
    if (!s_go) {
        s_go = &SceneObject::Create("UIModel Cameras");
        s_go->KeepAcrossLevels(); // as panels may be
    }
    return *s_go;
}

Camera* UIModel::ModelCamera() const {
    return modelCamera.Get();
}

void UIModel::OnCreate() {
    UIParticle::OnCreate();
    // Numbers are not handed back when a model is destroyed, so a later model never lands on a
    // stage still in use.
    mNO = ++s_count;
    modelCamera = _givenCamera;
    if (!modelCamera) {
        modelCamera = &SceneObject::Create(Owner().Name(), &root2attachCamera()).Add<Camera>();
    }
    Camera& camera = *modelCamera;
    camera.SetDepth(static_cast<float>(cameraDepth));
    camera.SetCullingMask(MaskOf(kModelLayer));
    camera.SetOrthographicSize(1);
    camera.SetOrthographic(mOrthographic);
    camera.SetNearClip(kNearClip);
    camera.SetFarClip(kFirstFarClip);
    // Clears depth alone, so the model is drawn over the picture already there.
    camera.SetClearFlags(ClearFlags::Depth);
    camera.SetEnabled(IsEnabled());
}

void UIModel::OnEnable() {
    UIParticle::OnEnable();
    if (modelCamera) {
        modelCamera->SetEnabled(true);
    }
}

void UIModel::OnDisable() {
    UIParticle::OnDisable();
    if (modelCamera) {
        modelCamera->SetEnabled(false);
    }
}

void UIModel::OnDestroy() {
    UIParticle::OnDestroy();
    if (modelCamera) {
        // Destroys the whole object that holds the camera, also when the camera was given.
        modelCamera->Owner().Destroy();
    }
}

// Late in the frame, so that the view keeps up with tweens and springs.
void UIModel::OnAfterFrame() {
    if (!IsAnchored()) {
        UpdateView();
    }
}

void UIModel::OnAnchor() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): unlike a particle, the model stays put.
    UIWidget::OnAnchor();
    if (IsRunning()) {
        UpdateView();
    }
}

// Prefers the camera that handles UI events, and otherwise looks for one that draws the UI layer.
Camera* UIModel::FindUICamera() {
    const UICamera* events = UICamera::FindForLayer(HLayerMask::UI);
    return events ? events->GetCamera() : UITools::FindCameraForLayer(HLayerMask::UI);
}

void UIModel::UpdateView() {
    if (!modelCamera) {
        modelCamera = Owner().Get<Camera>();
    }
    const Camera* uiCamera = FindUICamera();
    if (!modelGameObject() || !modelCamera || !uiCamera) {
        return;
    }
    const std::optional<View> view = VisiblePart();
    // With nothing visible the camera is switched off, while the model stays active and the
    // viewport keeps its last value.
    modelCamera->SetEnabled(view.has_value());
    if (view) {
        modelCamera->SetViewport(
            Rect::FromMinMax(Vector2(uiCamera->WorldToViewportPoint(view->corners[0])),
                             Vector2(uiCamera->WorldToViewportPoint(view->corners[2]))));
        ArrangeStage(view->shift);
    }
}

std::optional<UIModel::View> UIModel::VisiblePart() const {
    const UICorners whole = WorldCorners();
    const std::optional<UICorners> clip = Panel() ? Panel()->getClipRect() : std::nullopt;
    if (!clip) {
        return View{whole, 0};
    }
    const UICorners visible = UIPanel::RectCross(whole, *clip);
    if (WidthOf(visible) <= kNarrowestView) {
        return std::nullopt;
    }
    // A widget from x 0 to 4 clipped at x 1 is visible from 1 to 4, so the cut is 1 and the shift
    // -1. When both sides are cut, the left decides the sign and the cut is the sum of both.
    const float cut = WidthOf(whole) - WidthOf(visible);
    const bool isCutOnLeft = std::abs(visible[0].x - whole[0].x) > kEdgeTolerance;
    return View{visible, isCutOnLeft ? -cut : cut};
}

// With the default offsets, an orthographic size of 1 and a shift of -1, model 2 has its camera at
// (200, 0, -50) and stands at (198.5, -1, -48). Fields are read anew each time, so changes show at
// the next update.
void UIModel::ArrangeStage(float shift) const {
    const Vector3 stage{static_cast<float>(mNO) * kStageSpacing, 0, kStageZ};
    modelCamera->Owner().SetPosition(stage);
    modelCamera->SetFieldOfView(mFov);
    modelCamera->SetFarClip(mFarClipPlane);

    const Vector3 offset{mOffsetX + kShiftFactor * shift,
                         mOffsetY - modelCamera->OrthographicSize(), mOffsetZ};
    modelGameObject()->SetPosition(stage + offset);
    if (fx) {
        fx->SetPosition(stage + offset);
    }
}

} // namespace Vesk
