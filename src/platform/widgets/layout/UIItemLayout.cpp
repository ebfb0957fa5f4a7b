/*
 * Picks out the children that a layout places, puts them in order and hands them to the subclass's
 * Arrange. Reposition collects them afresh on each call, so activity, names and positions count as
 * they are at that moment, and repositioned is emitted last, once any move inside the panel is
 * done.
 */
#include "platform/widgets/layout/UIItemLayout.h"

#include "platform/scene/Declare.h"

#include <algorithm>

namespace Vesk {

VESK_COMPONENT(UIItemLayout, UILayout);

namespace {

bool Precedes(UIItemLayout::Sorting sorting, const SceneObject& a, const SceneObject& b) {
    switch (sorting) {
    case UIItemLayout::Sorting::Alphabetic:
        return a.Name() < b.Name();
    case UIItemLayout::Sorting::Horizontal:
        return a.LocalPosition().x < b.LocalPosition().x;
    default:
        // With y pointing up, the larger y goes first: 0, then -40, then -80.
        return a.LocalPosition().y > b.LocalPosition().y;
    }
}

} // namespace

void UIItemLayout::Describe(Fields<UIItemLayout>& fields) {
    fields.Add("sorting", &UIItemLayout::_sorting);
    fields.Add("hideInactive", &UIItemLayout::_hideInactive);
    fields.Add("keepWithinPanel", &UIItemLayout::_keepWithinPanel);
}

std::vector<SceneObject*> UIItemLayout::Items() const {
    std::vector<SceneObject*> items;
    for (SceneObject& child : Owner().Children()) {
        if (child.IsActive() || !_hideInactive) {
            items.push_back(&child);
        }
    }
    if (_sorting != Sorting::None) {
        // Stable, so equal names or positions keep the order of the children.
        std::ranges::stable_sort(items,
                                 [&](auto* a, auto* b) { return Precedes(_sorting, *a, *b); });
    }
    return items;
}

void UIItemLayout::Reposition() {
    Arrange(Items());
    if (_keepWithinPanel) {
        KeepWithinPanel();
    }
    repositioned.Emit();
}

} // namespace Vesk
