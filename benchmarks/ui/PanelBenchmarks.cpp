/*
 * Measures what a script pays to read and write a widget's key, and whether the time to bind
 * widgets grows in proportion to their number. The key loops run the same Lua code through the
 * project's own binding and through a metatable served by ReadByHand and WriteByHand. The binding
 * loop spreads 4,000 widgets over one panel or over forty. Each measurement has its own LuaContex
 * and clears the scene graph at its end.
 */
#include "host/binding/LuaBinding.h"
#include "host/lua/LuaContex.h"
#include "platform/scene/SceneGraph.h"
#include "platform/widgets/core/UIWidget.h"
#include "support/Comparison.h"
#include "ui/framework/VUIRoot.h"

#include <lua.hpp>

// The floor of a key is a metatable written by hand against the C API: a checked handle in the
// closure, and a hashed key.
namespace Vesk::Benchmarks {
namespace {

constexpr const char* kRead = "for i = 1, 1000 do assert(widget.depth == 0) end";
constexpr const char* kWrite = "for i = 1, 1000 do widget.depth = 0 end";
constexpr int kWidgetsBound = 4000;

VUIWidget& AddWidget(SceneObject* parent) {
    SceneObject& object = SceneObject::Create("Widget", parent);
    object.Add<UIWidget>();
    return object.Add<VUIWidget>();
}

// The upvalue is light userdata whose pointer bits are a handle, not an address. It is resolved on
// every call, so that the floor pays for that check as well.
VUIWidget& Self(lua_State* state) {
    const auto handle = std::bit_cast<Handle>(lua_touserdata(state, lua_upvalueindex(1)));
    return Require(Cast<VUIWidget>(Object::Resolve(handle)));
}

// The names other than depth are there so that the lookup hashes among several keys.
bool IsDepthKey(lua_State* state) {
    static const std::unordered_map<std::string_view, int> keys = {
        {"depth", 0}, {"name", 1}, {"x", 2}, {"y", 3}, {"width", 4}, {"visible", 5}};
    const auto found = keys.find(luaL_checkstring(state, 2));
    return found != keys.end() && found->second == 0;
}

int ReadByHand(lua_State* state) {
    const VUIWidget& self = Self(state);
    IsDepthKey(state) ? lua_pushinteger(state, self.GetDepth()) : lua_pushnil(state);
    return 1;
}

int WriteByHand(lua_State* state) {
    VUIWidget& self = Self(state);
    // The stack holds the table, the key and the value, so index 3 is the new depth, and
    // lua_rawset takes key and value from the top.
    IsDepthKey(state) ? self.SetDepth(static_cast<int>(lua_tointeger(state, 3)))
                      : lua_rawset(state, 1);
    return 0;
}

// For the table on top.
void SetMetatableByHand(ILuaState& lua, const VUIWidget& widget) {
    lua.NewTable();
    for (const auto& [name, function] :
         {std::pair("__index", &ReadByHand), std::pair("__newindex", &WriteByHand)}) {
        lua.PushLightUserData(widget);
        lua_pushcclosure(lua.GetLuaPtr(), function, 1);
        lua.SetField(-2, name);
    }
    lua.SetMetaTable(-2);
}

auto Keys(const char* loop, bool byHand) {
    return [=](benchmark::State& state) {
        LuaContex context;
        ILuaState& lua = *context.Lua();
        VUIWidget& widget = AddWidget(nullptr);
        widget.ConstructUI(nullptr);
        lua.Push(widget);
        if (byHand) {
            SetMetatableByHand(lua, widget);
        }
        lua.SetGlobal("widget");
        // The locals become upvalues of the returned function, so the timed loop looks up no
        // globals.
        context.DoString(
            fmt::format("local widget, assert = widget, assert return function() {} end", loop));
        for (auto _ : state) {
            // The call pops the function, so a copy is called and the original stays for the next
            // iteration.
            lua.PushValue(-1);
            lua.Call(0, 0);
        }
        SceneGraph::Clear();
    };
}

// The same number of widgets in panels of either size takes the same time, if binding is linear.
auto Binding(int widgetsPerPanel) {
    return [=](benchmark::State& state) {
        LuaContex context;
        std::vector<VUIRoot*> panels;
        for (int i = 0; i < kWidgetsBound; ++i) {
            // The first widget always opens a panel, so panels.back() has one to return.
            if (i % widgetsPerPanel == 0) {
                panels.push_back(&SceneObject::Create("Panel").Add<VUIRoot>());
            }
            AddWidget(&panels.back()->Owner());
        }
        for (auto _ : state) {
            for (VUIRoot* panel : panels) {
                panel->ConstructUI(panel);
            }
            for (VUIRoot* panel : panels) {
                panel->DeConstructUI();
            }
        }
        SceneGraph::Clear();
    };
}

VESK_COMPARISON("1,000 widget key reads", Keys(kRead, false), Keys(kRead, true), 1.25);
VESK_COMPARISON("1,000 widget key writes", Keys(kWrite, false), Keys(kWrite, true), 1.25);
// Were the cost quadratic, one panel would take 4,000 * 4,000 = 16,000,000 steps against 40 * 100
// * 100 = 400,000, a ratio of 40.
VESK_COMPARISON("binding a panel of 4,000 widgets", Binding(kWidgetsBound), Binding(100), 1.25);

} // namespace
} // namespace Vesk::Benchmarks
