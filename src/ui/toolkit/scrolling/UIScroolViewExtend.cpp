/*
 * Wires two arrow buttons to the UIScrollView on the same object. A click goes through Scroll with
 * a direction of -1 or 1 times scrollScale, while OnFrame compares the ends of the content with
 * the panel and shows or hides each arrow. Without a scroll view nothing moves, and the arrows are
 * left as they are.
 */
#include "ui/toolkit/scrolling/UIScroolViewExtend.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/events/UIEventListener.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

namespace {

constexpr float kNudgeOnShow = -0.5f;
// Content that is hidden on the left by no more than this needs no arrow.
constexpr float kLeftSlack = 1;

} // namespace

VESK_COMPONENT(UIScroolViewExtend, Component);

void UIScroolViewExtend::Describe(Fields<UIScroolViewExtend>& fields) {
    fields.Add("leftArrBtn", &UIScroolViewExtend::leftArrBtn);
    fields.Add("rightArrBtn", &UIScroolViewExtend::rightArrBtn);
    fields.Add("scrollScale", &UIScroolViewExtend::scrollScale);
}

void UIScroolViewExtend::OnCreate() {
    scrollView = Owner().Get<UIScrollView>();
    Wire(leftArrBtn.Get(), -1);
    Wire(rightArrBtn.Get(), 1);
}

void UIScroolViewExtend::Wire(SceneObject* arrow, float direction) {
    if (arrow) {
        UIEventListener::On(*arrow).onClick.Set(
            *this, [this, direction](SceneObject&) { Scroll(direction * scrollScale); });
    }
}

void UIScroolViewExtend::OnEnable() {
    Scroll(kNudgeOnShow);
}

void UIScroolViewExtend::Scroll(float delta) const {
    if (scrollView) {
        scrollView->Scroll(delta);
    }
}

void UIScroolViewExtend::OnFrame() {
    if (!scrollView) {
        return;
    }
    const Bounds content = scrollView->ContentBounds();
    if (leftArrBtn) {
        // Content that is 3 units out on the left shows the arrow, while 0.5 stays within the
        // slack. On the right the offset is negative, and there is no slack.
        leftArrBtn->SetActive(OffsetToShow(content.Min().x) > kLeftSlack);
    }
    if (rightArrBtn) {
        rightArrBtn->SetActive(OffsetToShow(content.Max().x) < 0);
    }
}

// The caller must have checked scrollView.
float UIScroolViewExtend::OffsetToShow(float x) const {
    return scrollView->Panel().ConstrainOffset(Bounds{.center = {x, 0, 0}}).x;
}

} // namespace Vesk
