/*
 * Passes script calls on to the CustomCircleList on the same object, which OnCreate looks up. Most
 * calls go straight through; selection is shifted between the script's count from 1 and the list's
 * count from 0.
 */
#include "ui/widgets/basic/containers/VUICustomCircleList.h"

#include "host/binding/LuaBinding.h"
#include "platform/render/textures/Texture2D.h"
#include "ui/framework/VUIManager.h"
#include "ui/toolkit/lists/CustomCircleList.h"

namespace Vesk {

VESK_LUA_COMPONENT(VUICustomCircleList, LuaObject);

void VUICustomCircleList::Bind(LuaBinding<VUICustomCircleList>& bind) {
    bind.LuaName("__NativeUICustomCircleList");
    bind.Method("LoadTexture", &VUICustomCircleList::Lua_LoadTexture);

    auto carousel = bind.Through(&VUICustomCircleList::circleList);
    carousel.Method("Clear", &CustomCircleList::Clear);
    // Zero and negative numbers become -1: 3 selects index 2, 1 selects index 0, and both 0 and -5
    // give -1. GetSelectedIndex turns that -1 back into 0.
    carousel.Method("SetSelectedIndex", [](CustomCircleList& list, int number) {
        list.SetSelectedIndex(std::max(number, 0) - 1);
    });
    carousel.Method("GetSelectedIndex",
                    [](CustomCircleList& list) { return list.SelectedIndex() + 1; });
    carousel.Method("InitList", &CustomCircleList::InitList);
    carousel.Method("MoveForward", &CustomCircleList::MoveForward);
    carousel.Method("MoveBackward", &CustomCircleList::MoveBackward);
    carousel.Method("SetGrayIndex", &CustomCircleList::SetGrayIndex);
}

void VUICustomCircleList::OnCreate() {
    LuaObject::OnCreate();
    circleList = Owner().Get<CustomCircleList>();
}

void VUICustomCircleList::Lua_LoadTexture(ILuaState& lua) {
    lua.L_CheckType(kFirstArgument, LuaType::Table);
    // Collected first: loading calls the scripts, which may change the table.
    std::vector<std::string> paths;
    lua.ForEachPair(kFirstArgument, [&] {
        // Index -1 is the pair's value; the keys are ignored.
        if (lua.IsString(-1)) {
            paths.emplace_back(lua.ToText(-1));
        }
    });
    for (const std::string& path : paths) {
        // A path that fails is logged and adds nothing, so the textures after it move up one
        // place.
        if (auto texture = VUIManager::LoadResource<Texture2D>(path)) {
            circleList->AddTexture(std::move(texture));
        } else {
            Log::Warning("VUICustomCircleList Load texture failed {}", path);
        }
    }
}

} // namespace Vesk
