/*
 * Keeps a chat pane at its end as lines come in. The table's repositioned signal leads to
 * OnReposition, which goes by the bar: it either starts FollowOnceSettled or raises the count that
 * scripts read.
 */
#include "ui/widgets/basic/textlists/VUINewChat.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/layout/UITable.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {
namespace {

// Above this value of the bar, the user counts as reading at the end.
constexpr float kNearTheEnd = 0.7f;

} // namespace

VESK_LUA_COMPONENT(VUINewChat, VUIRoot);

void VUINewChat::Describe(Fields<VUINewChat>& fields) {
    fields.Add("scroll", &VUINewChat::scroll);
    fields.Add("table", &VUINewChat::table);
    fields.Add("item", &VUINewChat::item);
    fields.Add("bar", &VUINewChat::bar);
}

void VUINewChat::Bind(LuaBinding<VUINewChat>& bind) {
    bind.Through(&VUINewChat::table).Method("RePos", &UITable::Reposition);
    bind.Method("SetDragToEnd", &VUINewChat::SetDragToEnd);
    bind.Read("count", &VUINewChat::count);
}

void VUINewChat::SetDragToEnd() {
    scroll->SetDragAmount(0, 1, false);
    bar->SetValue(1);
}

void VUINewChat::OnCreate() {
    VUIRoot::OnCreate();
    if (table) {
        table->repositioned.Connect(*this, [this] { OnReposition(); });
    }
}

void VUINewChat::OnReposition() {
    // At 0.8 the pane follows and the count returns to 0; at 0.5 the count goes up by one for the
    // layout, however many lines that brought.
    if (bar->Value() > kNearTheEnd) {
        StartRoutine(FollowOnceSettled());
        count = 0;
    } else {
        ++count;
    }
}

Routine VUINewChat::FollowOnceSettled() {
    // The jump waits two frames, so that the view and the bar can take in the new layout first.
    co_await NextFrame();
    co_await NextFrame();
    SetDragToEnd();
}

} // namespace Vesk
