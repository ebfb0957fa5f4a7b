#pragma once

#include "ui/toolkit/fitting/UIFitter.h"

namespace Vesk {

class Camera;
class UIWidget;

// Puts a point of the box around its widgets on a side or corner of a container, or of the screen.
class UIBoundsAnchor : public UIFitter {
public:
    enum class Side {
        BottomLeft,
        Left,
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        Center
    };

    static void Describe(Fields<UIBoundsAnchor>& fields);

    static Vector2 GetBoundsPosition(const Bounds& bounds, UIPivot pivot);

protected:
    void OnStart() override;
    bool Fit() override;

private:
    Vector2 PlaceIn(const UIEdges& edges) const;
    void FitToCamera(const Camera& camera) const;

    Ref<Camera> uiCamera;
    Side side = Side::Center;
    UIPivot boundsPivot = UIPivot::Center;
    Vector2 relativeOffset{0, 0};
    Vector2 pixelOffset{0, 0};
    Ref<UIWidget> widgetContainer; // the older form of the container
};

VESK_ENUM_NAMES(UIBoundsAnchor::Side, BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight,
                Bottom, Center)

} // namespace Vesk
