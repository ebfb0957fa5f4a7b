#include "host/tables/LuaPlayerPrefs.h"

#include "host/binding/LuaBinding.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Text.h"

namespace Vesk {
namespace {

std::optional<std::string> Lua_GetString(std::string_view key) {
    const std::string stored = Preferences::Get(key);
    return stored.empty() ? std::nullopt : std::optional(Text::UnescapeUrl(stored));
}

void Lua_SetString(std::string_view key, std::string_view value) {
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
