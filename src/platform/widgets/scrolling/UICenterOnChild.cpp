/*
 * Brings a child to the middle of its panel by starting a UIPanelSpring on the panel's object.
 * Enabling marks a recentring as due; the step after the frame connects to the scroll view above
 * and carries it out, and later ones follow that view's dragFinished. Recenter picks the nearest
 * active child and leaves the move to CenterOn, which a click on an item also uses when there is a
 * centring component above it.
 */
#include "platform/widgets/scrolling/UICenterOnChild.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/layout/UILayout.h"
#include "platform/widgets/scrolling/UIPanelSpring.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

VESK_COMPONENT(UICenterOnChild, Component);

namespace {

// How far the content must move, in the panel's space, to bring the object to the middle.
Vector2 OffsetToMiddle(const UIPanel& panel, const SceneObject& object) {
    const Vector2 offset =
        Vector2(panel.FinalClipRegion()) - Vector2(panel.Owner().PointToLocal(object.Position()));
    const auto* view = panel.Owner().Get<UIScrollView>();
    // An axis that the view cannot move along drops out here, so it does not count in Recenter's
    // distances either.
    return view ? offset * view->MovableAxes() : offset;
}

} // namespace

void UICenterOnChild::Describe(Fields<UICenterOnChild>& fields) {
    fields.Add("springStrength", &UICenterOnChild::_springStrength);
    fields.Method("Recenter", &UICenterOnChild::Recenter);
}

SceneObject* UICenterOnChild::CenteredObject() const {
    return _centered.Get();
}

void UICenterOnChild::OnEnable() {
    _isDue = true;
}

void UICenterOnChild::OnDisable() {
    // With _view empty, the next step after a frame looks for the view again and reconnects, even
    // if the object has a new parent by then.
    if (const auto view = std::exchange(_view, nullptr)) {
        view->dragFinished.Disconnect(*this);
    }
}

// By now the object has found its parent, and its children their places.
void UICenterOnChild::OnAfterFrame() {
    if (!_view && (_view = Owner().GetInParents<UIScrollView>())) {
        _view->dragFinished.Connect(*this, [this] { Recenter(); });
    }
    if (std::exchange(_isDue, false)) {
        Recenter();
    }
}

// On a scroll view's own object, the items are those of the layout in it.
const SceneObject& UICenterOnChild::Container() const {
    const auto* layout = Owner().Get<UIScrollView>() ? Owner().GetInTree<UILayout>() : nullptr;
    // Only a layout directly below the view's object counts; otherwise the object's own children
    // are the items.
    return layout && layout->Owner().Parent() == &Owner() ? layout->Owner() : Owner();
}

void UICenterOnChild::Recenter() {
    const UIPanel* panel = UIPanel::Find(Owner());
    if (!panel) {
        return;
    }
    // Each child's needed offset is compared with the way still to glide: at a glide of -200, a
    // child that needs -180 beats one that needs -50.
    const Vector2 glide = _view ? _view->RemainingGlide() : Vector2(0);
    SceneObject* nearest = nullptr;
    float nearestDistance = Math::kInfinity;
    for (SceneObject& child : Container().Children()) {
        const float distance = Math::Distance(OffsetToMiddle(*panel, child), glide);
        if (child.IsActive() && distance < nearestDistance) {
            nearest = &child;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        CenterOn(*nearest);
    } else {
        _centered = nullptr;
    }
}

void UICenterOnChild::CenterOn(SceneObject& target) {
    const UIPanel* panel = UIPanel::Find(Owner());
    if (!panel) {
        return;
    }
    // An explicit target replaces a recentring that is still due, which could pick another child.
    _isDue = false;
    SceneObject& moved = panel->Owner();
    const Vector3 offset = Vector3(OffsetToMiddle(*panel, target), 0) * moved.LocalScale();
    UIPanelSpring::Begin(moved, moved.LocalPosition() + moved.LocalRotation() * offset,
                         _springStrength);
    // Centring the same object again restarts the spring but does not call onCenter.
    if (std::exchange(_centered, &target) != &target) {
        onCenter(target);
    }
}

VESK_COMPONENT(UICenterOnClick, Component);

void UICenterOnClick::OnClick() {
    constexpr float kStrength = 6;
    auto* centering = Owner().GetInParents<UICenterOnChild>();
    const UIPanel* panel = UIPanel::Find(Owner());
    if (centering) {
        // A disabled centring component still claims the click, so nothing moves.
        if (centering->IsEnabled()) {
            centering->CenterOn(Owner());
        }
    } else if (panel && panel->GetClipping() != UIPanel::Clipping::None) {
        const Vector3 offset(OffsetToMiddle(*panel, Owner()), 0);
        UIPanelSpring::Begin(panel->Owner(), panel->Owner().LocalPosition() + offset, kStrength);
    }
}

} // namespace Vesk
