/*
 * Runs one layout per enabling: the step after the frame disables the component and then calls the
 * subclass's Reposition, so enabling it is how another layout is requested.
 */
#include "platform/widgets/layout/UILayout.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

VESK_COMPONENT(UILayout, UIWidgetContainer);

void UILayout::Describe(Fields<UILayout>& fields) {
    fields.Method("Reposition", &UILayout::Reposition);
}

void UILayout::SetRepositionNow(bool repositionNow) {
    if (repositionNow) {
        SetEnabled(true);
    }
}

void UILayout::OnStart() {
    UILayout::OnAfterFrame();
}

void UILayout::OnAfterFrame() {
    // Comes first, so that a Reposition which enables the component again gets its further layout.
    SetEnabled(false);
    Reposition();
}

void UILayout::KeepWithinPanel() {
    if (const UIPanel* panel = UIPanel::Find(Owner())) {
        panel->ConstrainToBounds(Owner());
        if (auto* view = panel->Owner().Get<UIScrollView>()) {
            view->UpdateScrollBars();
        }
    }
}

} // namespace Vesk
