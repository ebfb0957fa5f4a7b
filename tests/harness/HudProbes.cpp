#include "harness/TestTable.h"

#include "hud/panels/ObjectPanel.h"
#include "platform/widgets/core/UIRect.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk::Testing {
namespace {

// The box around the enabled widgets of the object's tree, in the units of the interface's root,
// as {left, bottom, right, top}; nothing when it has none.
void PushBox(ILuaState& lua, const SceneObject& object) {
    const Bounds box = UITools::RelativeBounds(object.Root(), object);
    if (box.Size().x <= 0 || box.Size().y <= 0) {
        lua.PushNil();
        return;
    }
    lua.NewTable();
    const float sides[] = {box.Min().x, box.Min().y, box.Max().x, box.Max().y};
    for (int side = 0; side < 4; ++side) {
        lua.PushNumber(sides[side]);
        lua.RawSetI(-2, side + 1);
    }
}

// Of the widgets in its tree, so a bar whose sprites are faded out reads 0.
float LeastAlpha(SceneObject& part) {
    float least = 1;
    part.ForEachInTree([&](const SceneObject& object) {
        if (const auto* rect = object.Get<UIRect>()) {
            least = std::min(least, rect->FinalAlpha());
        }
    });
    return least;
}

void PushPart(ILuaState& lua, SceneObject& part) {
    lua.NewTable();
    lua.Put("active", part.IsActive());
    lua.Put("x", part.LocalPosition().x);
    lua.Put("y", part.LocalPosition().y);
    lua.Put("scale", part.LocalScale().x);
    PushBox(lua, part);
    lua.SetField(-2, "box");
    lua.Put("alpha", LeastAlpha(part));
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
    for (SceneObject& part : Require(ObjectPanel::panelRoot()).Children()) {
        if (name.empty() || part.Name() == name) {
            PushPart(lua, part);
            lua.RawSetI(-2, ++count);
        }
    }
    return 1;
}

// A child with a widget of its own is one piece; a plain group is looked into. One that has faded
// out, as a notice at its end, covers nothing.
void AddPieces(ILuaState& lua, const SceneObject& parent, int& count) {
    for (const SceneObject& child : parent.Children()) {
        if (!child.IsActive()) {
            continue;
        }
        const auto* widget = child.Get<UIWidget>();
        if (widget == nullptr) {
            AddPieces(lua, child, count);
            continue;
        }
        if (widget->Alpha() <= 0) {
            continue;
        }
        PushBox(lua, child);
        if (lua.IsNil(-1)) {
            lua.Pop(1);
        } else {
            lua.RawSetI(-2, ++count);
        }
    }
}

int Lua_Pieces(ILuaState& lua) {
    lua.NewTable();
    int count = 0;
    AddPieces(lua, ObjectArgument(lua, kFirstArgument), count);
    return 1;
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("HeadParts", Lua_HeadParts);
    bind.Method("Pieces", Lua_Pieces);
});

} // namespace
} // namespace Vesk::Testing
