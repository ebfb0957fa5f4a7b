#include "host/tables/LuaPlayerPrefs.h"

#include "host/binding/LuaBinding.h"
#include "host/lua/LuaState.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"

namespace Vesk {
namespace {

// Keys are taken whole, so that two that part only after a NUL stay two.
std::optional<std::string> Lua_GetString(WholeText key) {
    const std::string stored = Preferences::Get(key.bytes);
    return stored.empty() ? std::nullopt : std::optional(Text::UnescapeUrl(stored));
}

// A key or value that GetString could not take or give back is refused here, while the earlier
// value is at hand.
void Lua_SetString(WholeText key, std::string_view value) {
    if (key.bytes.size() >= LuaAPI::NativeBufferSize) {
        Log::Warning("PlayerPrefs.SetString: a key of {} bytes is too long to be read back, the "
                     "limit is {}; it is not stored",
                     key.bytes.size(), LuaAPI::NativeBufferSize - 1);
        return;
    }
    if (value.size() >= LuaAPI::NativeBufferSize) {
        Log::Warning("PlayerPrefs.SetString: a text of {} bytes is too long to be read back, the "
                     "limit is {}; \"{}\" keeps what it held",
                     value.size(), LuaAPI::NativeBufferSize - 1, key.bytes);
        return;
    }
    Preferences::Set(key.bytes, Text::EscapeUrl(value));
}

void Lua_DeleteKey(WholeText key) {
    Preferences::Remove(key.bytes);
}

} // namespace

VESK_LUA_MODULE(LuaPlayerPrefs);

void LuaPlayerPrefs::Bind(LuaBinding<LuaPlayerPrefs>& bind) {
    bind.LuaName("PlayerPrefs");
    bind.Method("GetString", Lua_GetString);
    bind.Method("SetString", Lua_SetString);
    bind.Method("DeleteKey", Lua_DeleteKey);
}

} // namespace Vesk
