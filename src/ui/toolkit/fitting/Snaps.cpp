/*
 * Makes a widget fill its container's area. Fit calls Reposition, which can also be called by
 * name; it gets the area from UIFitter and leaves the filling to Cover, which changes either the
 * widget's size or the object's scale and then moves it into place.
 */
#include "ui/toolkit/fitting/Snaps.h"

#include "platform/math/Rounding.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

VESK_COMPONENT(UISnap, UIFitter);
VESK_COMPONENT(UIResizedSnap, UISnap);
VESK_COMPONENT(UIScaledSnap, UISnap);

void UISnap::Describe(Fields<UISnap>& fields) {
    fields.Method("Reposition", &UISnap::Reposition);
}

void UISnap::Reposition() {
    auto* widget = Owner().Get<UIWidget>();
    const std::optional<Area> area = ContainerArea();
    // An area with neither width nor height is ignored; one of the two is enough.
    if (widget && area && (area->edges.Width() > 0 || area->edges.Height() > 0)) {
        Cover(*widget, *area);
    }
}

bool UISnap::Fit() {
    Reposition();
    // True even when there was nothing to cover, so with runOnlyOnce the component switches off
    // after one try.
    return true;
}

void UIResizedSnap::Cover(UIWidget& widget, const Area& area) {
    const auto inParent = [&](Vector2 point) {
        const Vector3 world = area.ToWorld(point);
        return Vector2(Owner().Parent() ? Owner().Parent()->PointToLocal(world) : world);
    };
    // The corners are taken through world space into the parent's, where the local position used
    // below is measured.
    const auto edges = UIEdges::Between(inParent(area.edges.Min()), inParent(area.edges.Max()));
    widget.SetSize(Math::RoundToInt(edges.Width()), Math::RoundToInt(edges.Height()));
    const Vector2 pivot = Math::RoundEven(edges.PointAt(PivotShare(widget.Pivot())));
    widget.MoveBy(pivot - Vector2(Owner().LocalPosition()));
}

void UIScaledSnap::Cover(UIWidget& widget, const Area& area) {
    // A widget of 100 by 50 in an area of 300 by 100 gets the scale 3, 2, 1.
    const Vector3 scale((area.edges.Max() - area.edges.Min()) / widget.LocalSize(), 1);
    if (scale != Owner().LocalScale()) {
        Owner().SetLocalScale(scale);
    }
    MoveTo(area, area.edges.Center());
}

} // namespace Vesk
