/*
 * Passes a text straight to the toolkit's static tooltip call, from a script or from hovering, and
 * keeps no state of its own between the calls.
 */
#include "ui/widgets/notices/menus/PlainTips.h"

#include "host/binding/LuaBinding.h"
#include "platform/widgets/textcontrols/UITooltip.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUIRoleTipsContral, VUIWidget);
VESK_COMPONENT(TestTips, Component);

void VUIRoleTipsContral::Bind(LuaBinding<VUIRoleTipsContral>& bind) {
    bind.Method("ShowTips", &VUIRoleTipsContral::ShowTips);
}

void VUIRoleTipsContral::ShowTips(std::string_view text) {
    UITooltip::Show(text);
}

void TestTips::OnHover(bool isOver) {
    UITooltip::Show(isOver ? "Whirlwind" : "");
}

} // namespace Vesk
