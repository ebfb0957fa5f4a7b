/*
 * Converts the bottom right corner of the camera's pixel area to a world point every frame and
 * hands it to Follow. QzMark places its object part of the way to that point, and QzRightAlign
 * sets the width of its widget to reach it. Without a widget on the object or a camera, Follow is
 * not called.
 */
#include "ui/toolkit/fitting/ScreenEdgeFollowers.h"

#include "platform/render/Camera.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"

namespace Vesk {

VESK_COMPONENT(ScreenEdgeFollower, Component);
VESK_COMPONENT(QzMark, ScreenEdgeFollower);
VESK_COMPONENT(QzRightAlign, ScreenEdgeFollower);

void ScreenEdgeFollower::Describe(Fields<ScreenEdgeFollower>& fields) {
    fields.Add("uiCamera", &ScreenEdgeFollower::uiCamera);
}

void ScreenEdgeFollower::OnFrame() {
    // The search is repeated in each frame until a camera is found.
    if (!uiCamera) {
        uiCamera = UITools::FindCameraForLayer(Owner().Layer());
    }
    if (auto* host = Owner().Get<UIWidget>(); host && uiCamera) {
        Follow(*host, uiCamera->ScreenToWorldPoint({uiCamera->PixelArea().XMax(), 0, 0}));
    }
}

void QzMark::Describe(Fields<QzMark>& fields) {
    fields.Add("index", &QzMark::index);
    fields.Add("maxIndex", &QzMark::maxIndex);
    fields.Add("offset", &QzMark::offset);
}

void QzMark::Follow(UIWidget&, const Vector3& edge) {
    // Local positions are measured in the parent's space, so the edge is brought there first.
    const float right = Owner().Parent() ? Owner().Parent()->PointToLocal(edge).x : edge.x;
    const float share = static_cast<float>(index) / static_cast<float>(maxIndex);
    Vector3 position = Owner().LocalPosition();
    // With offset 20, the edge at 420 and index 1 of 4, x becomes 20 + 0.25 * 400 = 120. An index
    // above maxIndex goes past the edge.
    position.x = Math::LerpUnclamped(static_cast<float>(offset), right, share);
    if (position != Owner().LocalPosition()) {
        Owner().SetLocalPosition(position);
    }
}

void QzRightAlign::Follow(UIWidget& host, const Vector3& edge) {
    const int width = Math::ToInt(Owner().PointToLocal(edge).x);
    // Compares with the width last computed here, so an unchanged edge causes neither a resize nor
    // a refresh of the bar.
    if (std::exchange(oldWidth, width) == width) {
        return;
    }
    host.SetWidth(width);
    if (auto* processBar = Owner().GetInParents<UIProgressBar>()) {
        processBar->Refresh();
    }
}

} // namespace Vesk
