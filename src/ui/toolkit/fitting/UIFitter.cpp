/*
 * Decides when a subclass's Fit runs and gives it the container's area and a way to move there.
 * OnStart makes the first try and OnFrame repeats it; with runOnlyOnce a success disables the
 * component, and a later change of screen size calls Fit directly. Without runOnlyOnce the
 * component stays enabled and follows in every frame.
 */
#include "ui/toolkit/fitting/UIFitter.h"

#include "platform/base/Screen.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

namespace {

UIEdges ViewOf(const UIPanel& panel) {
    // A clipping panel has edges of its own. Any other counts as the whole interface, centred on
    // the panel's origin, with the screen's size if it has no root.
    if (panel.GetClipping() != UIPanel::Clipping::None) {
        return panel.LocalEdges();
    }
    const UIRoot* root = panel.Root();
    return UIEdges::Centered({0, 0}, root ? root->ActiveSize()
                                          : Vector2(Screen::Width(), Screen::Height()));
}

} // namespace

VESK_COMPONENT(UIFitter, Component);

void UIFitter::Describe(Fields<UIFitter>& fields) {
    fields.Add("container", &UIFitter::container);
    fields.Add("runOnlyOnce", &UIFitter::runOnlyOnce);
}

Vector3 UIFitter::Area::ToWorld(Vector2 point) const {
    return space ? space->PointToWorld({point, 0}) : Vector3(point, 0);
}

void UIFitter::OnStart() {
    UIRoot::ScreenResized().Connect(*this, [this] {
        if (runOnlyOnce) {
            // A Fit that fails here enables the component again, so OnFrame goes on trying until
            // one succeeds.
            Contain([this] { SetEnabled(!Fit()); });
        }
    });
    OnFrame();
}

void UIFitter::OnFrame() {
    if (Fit() && runOnlyOnce) {
        SetEnabled(false);
    }
}

std::optional<UIFitter::Area> UIFitter::ContainerArea() const {
    if (!container) {
        return std::nullopt;
    }
    // A new screen size is announced before anchors have followed it.
    if (auto* rect = container->Get<UIRect>()) {
        rect->UpdateAnchors();
    }
    const SceneObject* parent = container->Parent();
    if (const auto* widget = container->Get<UIWidget>()) {
        return Area{parent, widget->EdgesIn(parent)};
    }
    if (const auto* panel = container->Get<UIPanel>()) {
        // The view is measured in the panel's own space, unlike the widget's edges above, which
        // are in the parent's.
        return Area{container.Get(), ViewOf(*panel)};
    }
    const Bounds widgets = UITools::RelativeBounds(parent ? *parent : *container, *container);
    return Area{parent, UIEdges::Around(widgets)};
}

void UIFitter::MoveTo(const Area& area, Vector2 point) const {
    // Rounding comes before the conversion, so the whole numbers hold in the area's space and not
    // in the world. The world z stays as it was.
    const Vector3 position(Vector2(area.ToWorld(Math::RoundEven(point))), Owner().Position().z);
    if (position != Owner().Position()) {
        Owner().SetPosition(position);
    }
}

} // namespace Vesk
