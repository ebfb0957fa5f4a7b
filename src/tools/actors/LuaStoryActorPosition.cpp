#include "tools/actors/LuaStoryActorPosition.h"

#include "host/binding/LuaBinding.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr std::string_view kKeys[] = {"name", "szRoleName", "dwType", "skeleton",
                                      "x",    "y",          "z",      "fDir"};

} // namespace

VESK_LUA_COMPONENT(LuaStoryActorPosition, LuaExport);

void LuaStoryActorPosition::Bind(LuaBinding<LuaStoryActorPosition>& bind) {
    bind.Read("name", [] { return "obj_"; });
    bind.Read("szRoleName", [] { return "1"; });
    bind.Read("dwType", [] { return 0.0; });

    auto object = bind.OnOwner();
    object.Read("skeleton", &SceneObject::Name);
    object.Read("x", [](SceneObject& self) { return self.LocalPosition().x; });
    object.Read("y", [](SceneObject& self) { return self.LocalPosition().y; });
    object.Read("z", [](SceneObject& self) { return self.LocalPosition().z; });
}

LuaExport::Keys LuaStoryActorPosition::PropertyString() const {
    return kKeys;
}

bool LuaStoryActorPosition::WidgetReadOper(ILuaState& lua, std::string_view key) {
    return std::ranges::find(kKeys, key) != std::end(kKeys) && LuaExport::WidgetReadOper(lua, key);
}

} // namespace Vesk
