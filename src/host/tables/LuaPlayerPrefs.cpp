#include "host/tables/LuaPlayerPrefs.h"

#include "host/binding/LuaBinding.h"
#include "host/lua/LuaState.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace Vesk {
namespace {

std::optional<std::string> Lua_GetString(std::string_view key) {
    const std::string stored = Preferences::Get(key);
    return stored.empty() ? std::nullopt : std::optional(Text::UnescapeUrl(stored));
}

// A value that GetString could not give back is refused here, while the earlier one is at hand.
void Lua_SetString(std::string_view key, std::string_view value) {
    if (value.size() >= LuaAPI::NativeBufferSize) {
        Log::Warning("PlayerPrefs.SetString: a text of {} bytes is too long to be read back, the "
                     "limit is {}; \"{}\" keeps what it held",
                     value.size(), LuaAPI::NativeBufferSize - 1, key);
        return;
    }
    Preferences::Set(key, Text::EscapeUrl(value));
}

} // namespace

VESK_LUA_MODULE(LuaPlayerPrefs);

void LuaPlayerPrefs::Bind(LuaBinding<LuaPlayerPrefs>& bind) {
    bind.LuaName("PlayerPrefs");
    bind.Method("GetString", Lua_GetString);
    bind.Method("SetString", Lua_SetString);
    bind.Method("DeleteKey", Preferences::Remove);
}

} // namespace Vesk
