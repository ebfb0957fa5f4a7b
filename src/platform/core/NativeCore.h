#pragma once

#include <cstdint>

struct lua_State;

// The native core: it runs the Lua state, serves the script bundle to it and reads whole files.
// There is one at a time, and the host reaches it through LibCore alone.
namespace Vesk {

struct CoreContext;

// Level 0 is information; anything else is a warning.
using PFNLog = void (*)(CoreContext* core, int level, const char* text, void* userData);

// The state allocates from ScriptHeap, within its budget. It comes with the standard libraries and
// with the globals FileSystem, dofile, __CheckLoadScriptBundle and __UnLoadScriptBundle. This core
// has no network half, so the message log, the package size, the decode number and the tick have
// nothing to act on.
CoreContext* gcore_new(int nLogMode, int bEnableLogMsg, PFNLog log, std::uint16_t nMaxPackageSize,
                       void* userData);
void gcore_set_decode_number(CoreContext* core, std::uint32_t nCode);
lua_State* gcore_get_lua(CoreContext* core);
void gcore_set_persistentDataPath(CoreContext* core, const char* path);
void gcore_update(CoreContext* core, std::int64_t nNow);
void gcore_close(CoreContext* core);

// A path is absolute or relative to its root, and must lie inside that root: the persistent folder,
// or the app package for the local reader. Folders exist too, since a script bundle may be one.
int gcore_file_exist(const char* path);
// With no buffer, stores the file's length (0 when there is none). With one of *len bytes, fills
// it.
void gcore_file_content(const char* path, char* buf, int* len);
void gcore_local_file_content(const char* path, char* buf, int* len);

// The core's additions to the Lua interface. The three with integer keys bypass metamethods and
// take anything but a table for an empty one.
void lua_getfieldutf8(lua_State* state, int index, const char* key);
void luaL_get_table_name(lua_State* state, int index, int key);
void luaL_set_table_name(lua_State* state, int index, int key, int value);
void lua_set_registry_nil(lua_State* state, int reference, int key);
// Milliseconds since start-up.
std::int64_t luaL_get_time(lua_State* state);

} // namespace Vesk
