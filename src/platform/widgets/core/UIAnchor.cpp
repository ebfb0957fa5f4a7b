/*
 * Places an object at a side of a container, else of the root's active area, else of the screen.
 * FindArea returns the edges with the space they are measured in, and Place picks a point there
 * and converts it to the parent's space. OnFrame does this each frame, or once, after which screen
 * resizes trigger it.
 */
#include "platform/widgets/core/UIAnchor.h"
#include "platform/math/Rounding.h"

#include "platform/base/Screen.h"
#include "platform/scene/Declare.h"
#include "platform/scene/RelativePose.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"

namespace Vesk {

VESK_COMPONENT(UIAnchor, Component);

void UIAnchor::Describe(Fields<UIAnchor>& fields) {
    fields.Add("container", &UIAnchor::_container);
    fields.Add("side", &UIAnchor::_side);
    fields.Add("relativeOffset", &UIAnchor::_relativeOffset);
    fields.Add("pixelOffset", &UIAnchor::_pixelOffset);
    fields.Add("runOnlyOnce", &UIAnchor::_runOnlyOnce);
}

void UIAnchor::OnStart() {
    UIRoot::ScreenResized().Connect(*this, [this] {
        if (_runOnlyOnce) {
            Contain([this] { Place(); });
        }
    });
}

void UIAnchor::OnFrame() {
    if (_runOnlyOnce) {
        // Disabling comes before placing, so a handler of placed that enables the anchor again is
        // not undone.
        SetEnabled(false);
    }
    Place();
}

UIAnchor::Area UIAnchor::FindArea() const {
    if (const SceneObject* container = _container.Get()) {
        const UIRect* rect = container->Get<UIRect>();
        return {container, rect ? rect->LocalEdges()
                                : UIEdges::Around(UITools::RelativeBounds(*container, *container))};
    }
    if (const UIRoot* root = Owner().GetInParents<UIRoot>()) {
        return {&root->Owner(), UIEdges::Centered({0, 0}, root->ActiveSize())};
    }
    return {Owner().Parent(),
            UIEdges::Centered({0, 0}, Vector2(Screen::Width(), Screen::Height()))};
}

void UIAnchor::Place() {
    const auto [space, edges] = FindArea();
    // TopRight of a 200 by 100 area around 0, with a relative offset of (-0.1, 0) and a pixel
    // offset of (0, -5), gives (80, 50) and then (80, 45).
    const Vector2 point = edges.PointAt(PivotShare(_side) + _relativeOffset) + _pixelOffset;
    Vector3 position(Math::RoundEven(point), 0);
    // The space is null only when there is no container, root or parent; the point then serves as
    // the local position directly.
    if (space) {
        position = Math::TransformPoint(RelativePose(*space, Owner().Parent()), position);
    }
    Owner().SetLocalPosition({position.x, position.y, Owner().LocalPosition().z});
    placed.Emit();
}

} // namespace Vesk
