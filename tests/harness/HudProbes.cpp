#include "harness/TestTable.h"

#include "hud/panels/ObjectPanel.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk::Testing {
namespace {

void PushPart(ILuaState& lua, const SceneObject& part) {
    lua.NewTable();
    lua.Put("active", part.IsActive());
    lua.Put("x", part.LocalPosition().x);
    lua.Put("y", part.LocalPosition().y);
    lua.Put("scale", part.LocalScale().x);
    if (const auto* label = part.Get<UILabel>()) {
        lua.Put("text", label->Text());
        lua.Put("depth", label->Depth());
        lua.Put("fontSize", label->FontSize());
        lua.Put("color", label->GetColor());
    }
}

// Many parts of head panels share a name, so no path tells them apart.
int Lua_HeadParts(std::string_view name, ILuaState& lua) {
    lua.NewTable();
    int count = 0;
    for (const SceneObject& part : Require(ObjectPanel::panelRoot()).Children()) {
        if (name.empty() || part.Name() == name) {
            PushPart(lua, part);
            lua.RawSetI(-2, ++count);
        }
    }
    return 1;
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("HeadParts", Lua_HeadParts);
});

} // namespace
} // namespace Vesk::Testing
