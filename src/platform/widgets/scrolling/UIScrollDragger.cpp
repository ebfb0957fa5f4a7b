/*
 * Passes pointer events on to a scroll view. A press looks the view up and holds it, and drags and
 * the release go to that held view; the wheel looks it up anew each time.
 */
#include "platform/widgets/scrolling/UIScrollDragger.h"

#include "platform/scene/Declare.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

VESK_COMPONENT(UIScrollDragger, Component);

void UIScrollDragger::Describe(Fields<UIScrollDragger>& fields) {
    fields.Add("scrollView", &UIScrollDragger::_scrollView);
}

UIScrollView* UIScrollDragger::View() const {
    if (!IsRunning()) {
        return nullptr;
    }
    return _scrollView ? _scrollView.Get() : Owner().GetInParents<UIScrollView>();
}

void UIScrollDragger::OnPress(bool isPressed) {
    if (isPressed) {
        _held = View();
    }
    if (UIScrollView* view = _held.Get()) {
        // Let go before the call, so a release that leads to OnDestroy is not sent twice.
        _held = isPressed ? view : nullptr;
        view->Press(isPressed);
    }
}

void UIScrollDragger::OnDrag(Vector2) {
    if (_held) {
        _held->Drag();
    }
}

void UIScrollDragger::OnScroll(float delta) {
    if (UIScrollView* view = View()) {
        view->Scroll(delta);
    }
}

} // namespace Vesk
