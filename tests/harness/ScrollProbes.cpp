/*
 * Lets a script shift a view through UIPanelSpring, by the x and y that follow the object in its
 * arguments; z stays 0.
 */
#include "harness/TestTable.h"

#include "platform/widgets/scrolling/UIPanelSpring.h"

namespace Vesk::Testing {
namespace {

void Lua_ShiftView(ILuaState& lua) {
    const Vector3 offset(lua.ToFloat(kFirstArgument + 1), lua.ToFloat(kFirstArgument + 2), 0);
    UIPanelSpring::Shift(ObjectArgument(lua, kFirstArgument), offset);
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("ShiftView", Lua_ShiftView);
});

} // namespace
} // namespace Vesk::Testing
