/*
 * Moves an object so that a chosen point of the box around its widgets lands on a chosen side of
 * an area. OnStart settles the container and the camera, and Fit then uses the container's area if
 * there is one, else the camera's pixel area. PlaceIn does the arithmetic for both, in the units
 * of the edges it is given.
 */
#include "ui/toolkit/fitting/UIBoundsAnchor.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/math/Rounding.h"
#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

namespace {

// By side.
constexpr std::array kPivotOfSide{UIPivot::BottomLeft,  UIPivot::Left,     UIPivot::TopLeft,
                                  UIPivot::Top,         UIPivot::TopRight, UIPivot::Right,
                                  UIPivot::BottomRight, UIPivot::Bottom,   UIPivot::Center};

Vector2 ShareOf(UIBoundsAnchor::Side side) {
    const auto index = static_cast<std::size_t>(side);
    // The table must keep the order of the Side enum. A value outside it falls back to the first
    // entry, BottomLeft.
    return PivotShare(kPivotOfSide[index < kPivotOfSide.size() ? index : 0]);
}

} // namespace

VESK_COMPONENT(UIBoundsAnchor, UIFitter);

void UIBoundsAnchor::Describe(Fields<UIBoundsAnchor>& fields) {
    fields.Add("uiCamera", &UIBoundsAnchor::uiCamera);
    fields.Add("side", &UIBoundsAnchor::side);
    fields.Add("boundsPivot", &UIBoundsAnchor::boundsPivot);
    fields.Add("relativeOffset", &UIBoundsAnchor::relativeOffset);
    fields.Add("pixelOffset", &UIBoundsAnchor::pixelOffset);
    fields.Add("widgetContainer", &UIBoundsAnchor::widgetContainer);
}

Vector2 UIBoundsAnchor::GetBoundsPosition(const Bounds& bounds, UIPivot pivot) {
    return UIEdges::Around(bounds).PointAt(PivotShare(pivot));
}

void UIBoundsAnchor::OnStart() {
    // A container that is already set wins; otherwise the widget's object takes over and the older
    // field is emptied.
    if (!container && widgetContainer) {
        container = &std::exchange(widgetContainer, nullptr)->Owner();
    }
    if (!uiCamera) {
        uiCamera = UITools::FindCameraForLayer(Owner().Layer());
    }
    // Comes last because the base class makes its first Fit here, which needs the container and
    // the camera.
    UIFitter::OnStart();
}

bool UIBoundsAnchor::Fit() {
    // A playing clip puts the fit off: false keeps the component enabled, so it tries again in the
    // next frame.
    if (const auto* animation = Owner().Get<ClipPlayer>(); animation && animation->IsPlaying()) {
        return false;
    }
    if (const std::optional<Area> area = ContainerArea()) {
        MoveTo(*area, PlaceIn(area->edges));
        return true;
    }
    if (uiCamera) {
        FitToCamera(*uiCamera);
        return true;
    }
    return false;
}

Vector2 UIBoundsAnchor::PlaceIn(const UIEdges& edges) const {
    // Along x, for edges from 0 to 800, side Right and relativeOffset -0.25 give 600, and a
    // pixelOffset of 10 makes 610. If the chosen point of the box lies 50 right of the object's
    // origin, the object goes to 560.
    return edges.PointAt(ShareOf(side) + relativeOffset) + pixelOffset -
           GetBoundsPosition(UITools::RelativeBounds(Owner(), Owner()), boundsPivot);
}

void UIBoundsAnchor::FitToCamera(const Camera& camera) const {
    const Rect pixels = camera.PixelArea();
    const Vector2 place = PlaceIn(UIEdges::Between(pixels.Min(), pixels.Max()));
    // The object's present depth is fed back into the conversion, so it keeps its distance from
    // the camera.
    const float depth = camera.WorldToScreenPoint(Owner().Position()).z;
    Owner().SetPosition(camera.ScreenToWorldPoint(
        {camera.IsOrthographic() ? Math::RoundEven(place) : place, depth}));
}

} // namespace Vesk
