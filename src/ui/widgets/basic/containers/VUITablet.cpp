/*
 * Has the UITable on the widget's own object lay out its cells, and keeps the scroll view above in
 * step. FindParts caches the table, while the scroll view is looked up among the parents on each
 * call that needs it.
 */
#include "ui/widgets/basic/containers/VUITablet.h"

#include "host/binding/LuaBinding.h"
#include "host/tables/Util.h"
#include "platform/widgets/layout/UITable.h"
#include "platform/widgets/scrolling/UIScrollView.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUITablet, VUIWidget);

void VUITablet::Describe(Fields<VUITablet>& fields) {
    fields.Method("fresh", &VUITablet::fresh);
}

void VUITablet::Bind(LuaBinding<VUITablet>& bind) {
    bind.Method("SetTableInfo", &VUITablet::SetTableInfo);
    bind.Method("fresh", &VUITablet::Lua_fresh);
    bind.Method("FlushPos", &VUITablet::FlushPos);
    bind.Method("Clear", &VUITablet::Clear);
}

void VUITablet::SetTableInfo() {
    // Looks again while there is no table, so that one which was not there at creation is still
    // found.
    if (!_table) {
        FindParts();
    }
    if (_table) {
        _table->Reposition();
    }
}

void VUITablet::fresh() {
    if (!_table) {
        return;
    }
    _table->Reposition();
    // The table goes first, so that the view measures the cells where they now are.
    if (auto* view = Owner().GetInParents<UIScrollView>()) {
        view->UpdatePosition();
    }
}

void VUITablet::FlushPos() {
    const Vector3& position = Owner().LocalPosition();
    // Cuts toward zero: 12.7 becomes 12 and -12.7 becomes -12. The depth keeps its fraction.
    Owner().SetLocalPosition({std::trunc(position.x), std::trunc(position.y), position.z});
}

void VUITablet::Clear() {
    if (auto* view = Owner().GetInParents<UIScrollView>()) {
        view->ResetPosition();
    }
}

void VUITablet::FindParts() {
    VUIWidget::FindParts();
    _table = Owner().Get<UITable>();
}

void VUITablet::OnCreate() {
    VUIWidget::OnCreate();
    if (!_table) {
        Log::Warning("VUITablet has no UITable on its object {}", Util::ParentObjectNames(Owner()));
    }
}

void VUITablet::Lua_fresh(std::optional<float> delay) {
    // An empty optional compares less than 0, so a call without a delay lays out at once, as one
    // with 0 does.
    if (delay > 0) {
        CallLater("fresh", *delay);
    } else {
        fresh();
    }
}

} // namespace Vesk
