/*
 * Shows scripts a picture's size, and finds out through Lua's own collector which handles scripts
 * still hold. For that, DestroyUnlessHeld trades each handle's strong reference for a slot in a
 * weak table, collects, and reads the slots again.
 */
#include "camera/handles/LuaTexture2D.h"

#include "host/binding/LuaBinding.h"
#include "host/lua/LuaContex.h"
#include "platform/render/textures/Texture2D.h"

namespace Vesk {

VESK_LUA_CLASS(LuaTexture2D, LuaBase);

void LuaTexture2D::Bind(LuaBinding<LuaTexture2D>& bind) {
    auto texture = bind.Through(&LuaTexture2D::m_pTexture);
    texture.Read("width", &Texture2D::Width);
    texture.Read("height", &Texture2D::Height);
}

void LuaTexture2D::DestroyUnlessHeld(std::vector<Ref<LuaTexture2D>> handles) {
    LuaContex* context = LuaContex::Current();
    if (context == nullptr || handles.empty()) {
        return;
    }
    ILuaState& lua = *context->Lua();
    const LuaStackGuard guard(lua);

    // For the length of one collection the host holds their tables only weakly.
    lua.NewTable();
    lua.NewTable();
    // Mode "v" makes the values weak, so a slot alone does not keep a table alive.
    lua.Put("__mode", std::string_view("v"));
    lua.SetMetaTable(-2);
    // A script's finalizer may lead back here, and then finds them unbound.
    std::erase_if(handles, [](const auto& handle) { return !handle || !handle->IsBound(); });
    for (int i = 0; i < std::ssize(handles); ++i) {
        handles[i]->PushThis(lua);
        lua.RawSetI(-2, i + 1);
        // Let go only once the slot is filled, since the second loop finds the table through it.
        handles[i]->_luaIndex.Release();
    }
    try {
        // A failing finalizer must not end the function: the handles have given up their
        // references, and the loop below still has to restore or destroy them.
        context->GarbagCollect();
    } catch (const LuaError& finalizerFailure) {
        Log::Warning("{}", finalizerFailure.what());
    }

    for (int i = 0; i < std::ssize(handles); ++i) {
        lua.RawGetI(-1, i + 1);
        // The collector clears the slot of a table that nobody held, so it reads as nil.
        if (lua.IsTable(-1)) {
            handles[i]->_luaIndex = LuaRef(lua, -1);
        } else {
            handles[i]->Destroy();
        }
        lua.Pop(1);
    }
}

} // namespace Vesk
