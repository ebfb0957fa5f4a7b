/*
 * Gives scripts control of the UIScrollView on the same object: its settings, its position and a
 * callback for the start of a drag. FindParts looks up the view and connects the drag signal, and
 * calls made without a view do nothing.
 */
#include "ui/widgets/basic/containers/VUIScrollView.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/controls/UIProgressBar.h"
#include "platform/widgets/scrolling/UICenterOnChild.h"
#include "platform/widgets/scrolling/UIScrollView.h"
#include "ui/widgets/basic/IfPresent.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIScrollView, VUIWidget);

void VUIScrollView::Bind(LuaBinding<VUIScrollView>& bind) {
    using View = UIScrollView;
    constexpr auto kView = &VUIScrollView::_scrollView;
    bind.Method("EnableCenterOnChild", &VUIScrollView::Lua_EnableCenterOnChild);
    bind.Method("ResetPosition", IfPresent<kView, &View::ResetPosition>());
    bind.Method("DisableSpring", IfPresent<kView, &View::DisableSpring>());
    bind.Method("MoveRelative", [](VUIScrollView& self, Xyz offset) {
        if (self._scrollView) {
            self._scrollView->MoveRelative(offset);
        }
    });
    PartProperty<kView, &View::GetMovement, &View::SetMovement>(bind, "Movement");
    PartProperty<kView, &View::GetDragEffect, &View::SetDragEffect>(bind, "dragEffect");
    PartProperty<kView, &View::ContentPivot, &View::SetContentPivot>(bind, "contentPivot");
    bind.Write("amount", &VUIScrollView::Lua_SetAmount);
    bind.Write("onDragStarted", &VUIScrollView::_pfnOnDragStart);
    // Lets go of the script's function when the widget is unbound from its table.
    bind.ReleaseOnUnbind(&VUIScrollView::_pfnOnDragStart);
}

void VUIScrollView::FindParts() {
    VUIWidget::FindParts();
    _scrollView = Owner().Get<UIScrollView>();
    if (_scrollView) {
        _scrollView->onDragStarted.Set(*this, [this] { _pfnOnDragStart.Call(); });
    }
}

void VUIScrollView::Lua_EnableCenterOnChild(std::optional<bool> enable) {
    // Does nothing without an argument. Otherwise the centring part is added if it is missing,
    // even when the script passes false, and is then switched on or off.
    if (enable && _scrollView) {
        Owner().GetOrAdd<UICenterOnChild>().SetEnabled(*enable);
    }
}

void VUIScrollView::Lua_SetAmount(std::optional<Vector2> amount) {
    if (!amount || !_scrollView) {
        return;
    }
    UIScrollView& view = *_scrollView;
    // The view moves first, then each bar it has is set directly. An amount of (0, 1) leaves the
    // horizontal bar at 0 and the vertical one at 1; a view may lack either bar.
    view.SetDragAmount(amount->x, amount->y, true);
    // The view leaves alone the bar of content that fits.
    if (UIProgressBar* bar = view.HorizontalScrollBar()) {
        bar->SetValue(amount->x);
    }
    if (UIProgressBar* bar = view.VerticalScrollBar()) {
        bar->SetValue(amount->y);
    }
}

} // namespace Vesk
