/*
 * Small scrolling aids: buttons that step a scroll bar, a relay for the wheel, and a sideways
 * shift of scroll view content. Each does nothing when the bar or view it needs is absent.
 */
#include "ui/toolkit/scrolling/ScrollHelpers.h"

#include "platform/base/Log.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

namespace {

// Used when Steps is below 2, which also avoids a division by zero.
constexpr float kDefaultStep = 0.125f;
// ViewContentMove is made for a view of this width.
constexpr float kViewWidth = 418;

} // namespace

VESK_COMPONENT(ArrowUIScrollBar, Component);
VESK_COMPONENT(MUIScrollBar, Component);
VESK_COMPONENT(ViewContentMove, Component);

void ArrowUIScrollBar::Describe(Fields<ArrowUIScrollBar>& fields) {
    fields.Add("upArrow", &ArrowUIScrollBar::upArrow);
    fields.Add("downArrow", &ArrowUIScrollBar::downArrow);
    fields.Add("Steps", &ArrowUIScrollBar::Steps);
}

void ArrowUIScrollBar::OnCreate() {
    ScrollBar = Owner().Get<UIScrollBar>();
    if (!ScrollBar) {
        Log::Warning("have not found Component UIScrollBar...");
    }
    if (downArrow) {
        downArrow->onClick.Add(*this, &ArrowUIScrollBar::StepDown);
    }
    if (upArrow) {
        upArrow->onClick.Add(*this, &ArrowUIScrollBar::StepUp);
    }
}

void ArrowUIScrollBar::Step(float direction) const {
    // A bar of size 1 fills its track, so there is nowhere to scroll. With 5 Steps a click moves
    // the value by 1 / 4, giving stops at 0, 0.25, 0.5, 0.75 and 1.
    if (ScrollBar && ScrollBar->BarSize() != 1) {
        const float step = Steps > 1 ? 1 / static_cast<float>(Steps - 1) : kDefaultStep;
        ScrollBar->SetValue(ScrollBar->Value() + direction * step);
    }
}

void MUIScrollBar::Describe(Fields<MUIScrollBar>& fields) {
    fields.Add("scrollView", &MUIScrollBar::scrollView);
}

void MUIScrollBar::OnScroll(float delta) {
    if (scrollView && IsRunning()) {
        scrollView->Scroll(delta);
    }
}

void ViewContentMove::Describe(Fields<ViewContentMove>& fields) {
    fields.Add("speed", &ViewContentMove::speed);
    fields.Method("MoveLeft", &ViewContentMove::MoveLeft);
    fields.Method("MoveRight", &ViewContentMove::MoveRight);
}

void ViewContentMove::MoveLeft() {
    const auto* view = Owner().GetInParents<UIScrollView>();
    // The sum is the content's right end: at x -100, content 600 wide ends at 500 and may still
    // move, while at x -182 it ends at 418 and stays.
    if (view && Owner().LocalPosition().x + view->ContentBounds().Size().x > kViewWidth) {
        Shift(-speed);
    }
}

void ViewContentMove::MoveRight() {
    // At x 0 or more the left end is already in view.
    if (Owner().GetInParents<UIScrollView>() && Owner().LocalPosition().x < 0) {
        Shift(speed);
    }
}

// Follows the object's own right axis in world units, whereas the limits above are tested on its
// local position.
void ViewContentMove::Shift(float distance) const {
    Owner().SetPosition(Owner().Position() + Owner().Right() * distance);
}

} // namespace Vesk
