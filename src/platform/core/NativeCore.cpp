/*
 * Runs the one Lua state, gives scripts a dofile that reads from the open bundle or from loose
 * files, and answers the host's questions about files. gcore_new publishes theCore last, and from
 * then until gcore_close the Lua globals share it. The host's file readers go through Locate, and
 * without a core they fall back on the default persistent folder. A dofile path goes to ReadScript
 * instead, and what loading throws becomes a Lua error in RaisingInLua.
 */
#include "platform/core/NativeCore.h"

#include "platform/assets/AppPaths.h"
#include "platform/assets/files/FolderSource.h"
#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/core/ScriptHeap.h"

#include <lua.hpp>

#include <fstream>

namespace Vesk {

// gcore_new fills the first three fields by position, so their order matters. The state is a plain
// pointer that gcore_close must close before deleting this.
struct CoreContext {
    lua_State* state;
    PFNLog log;
    void* userData;
    std::filesystem::path persistentFolder = AppPaths::Persistent();
    std::unique_ptr<FileSource> scripts;
};

namespace {

namespace fs = std::filesystem;

constexpr int kWarningLevel = 1;

CoreContext* theCore = nullptr;

std::optional<fs::path> Locate(const fs::path& root, const fs::path& path) {
    const fs::path relative = path.is_absolute() ? path.lexically_relative(root) : path;
    return root.empty() || relative.empty() ? std::nullopt
                                            : Files::Confine(root, relative.string());
}

const fs::path& PersistentFolder() {
    return theCore != nullptr ? theCore->persistentFolder : AppPaths::Persistent();
}

// The host calls this twice: without a buffer to learn the length, then with one of that length. A
// missing file or one outside the root gives 0 both times.
void ReadContent(const std::optional<fs::path>& file, char* buffer, int& length) {
    if (!file || !Files::IsFile(*file)) {
        length = 0;
    } else if (buffer == nullptr) {
        std::error_code error;
        const std::uintmax_t size = fs::file_size(*file, error);
        // A file past the limit reports 0, like a missing one, which also keeps the cast to int in
        // range.
        length = error || size > Files::kDefaultSizeLimit ? 0 : static_cast<int>(size);
    } else {
        std::ifstream stream(*file, std::ios::binary);
        // The length becomes the count really read. A 10-byte file read into 16 bytes stores 10
        // and logs a warning, since the stream then fails.
        length = static_cast<int>(stream.read(buffer, length).gcount());
        if (stream.fail() && theCore != nullptr) {
            const std::string line = fmt::format("could not read all of {}", file->string());
            theCore->log(theCore, kWarningLevel, line.c_str(), theCore->userData);
        }
    }
}

// Makes a host error in the function an ordinary Lua error.
template <lua_CFunction function>
int RaisingInLua(lua_State* state) {
    try {
        return function(state);
    } catch (const std::exception& error) {
        lua_pushstring(state, error.what());
    }
    // Raised only after the handler has ended, because lua_error does not return. Lua has its own
    // copy of the message by then.
    return lua_error(state);
}

int GetPersistentDataPath(lua_State* state) {
    lua_pushstring(state, PersistentFolder().c_str());
    return 1;
}

int CheckLoadScriptBundle(lua_State* state) {
    const char* path = luaL_checkstring(state, 1);
    // A missing or non-numeric second argument counts as 0 and selects the persistent folder.
    const bool packaged = lua_tointeger(state, 2) != 0;
    const auto bundle = Locate(packaged ? AppPaths::Package() : PersistentFolder(), path);
    if (!bundle) {
        throw Error("the script bundle {} lies outside the app's folders", path);
    }
    // Replaces the bundle opened before, if there was one; later dofile calls read from the new
    // one.
    theCore->scripts = FileSource::Open(*bundle);
    return 0;
}

int UnLoadScriptBundle(lua_State*) {
    theCore->scripts.reset();
    return 0;
}

// The tools run without a bundle, on loose files.
std::optional<std::string> ReadScript(std::string_view path) {
    return theCore->scripts ? theCore->scripts->Read(path)
                            : FolderSource(AppPaths::Package() / "Script").Read(path);
}

// Leaves the compiled chunk on top of the stack, not yet run.
void LoadScript(lua_State* state, std::string_view path) {
    const auto file = ReadScript(path);
    if (!file) {
        throw Error("cannot open {}: the script bundle has no such file", path);
    }
    constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
    std::string_view source = *file;
    // Lua's buffer loader, unlike its file loader, does not skip a byte order mark and would
    // report a syntax error.
    if (source.starts_with(kByteOrderMark)) {
        source.remove_prefix(kByteOrderMark.size());
    }
    // The "@" makes errors read "file:line".
    const std::string chunkName = fmt::format("@{}", path);
    if (luaL_loadbufferx(state, source.data(), source.size(), chunkName.c_str(), nullptr) != 0) {
        lua_error(state);
    }
}

// Index 1 still holds the path, so it is not counted: a chunk that returns two values leaves a top
// of 3, and dofile returns 2.
int CountResults(lua_State* state, int /*status*/, lua_KContext) {
    return lua_gettop(state) - 1;
}

int DoFile(lua_State* state) {
    lua_settop(state, 1);
    LoadScript(state, luaL_checkstring(state, 1));
    // With a continuation the script may yield across dofile. Once resumed, Lua calls CountResults
    // in place of the line below, so both must count alike.
    lua_callk(state, 0, LUA_MULTRET, 0, CountResults);
    return CountResults(state, LUA_OK, 0);
}

void DefineGlobals(lua_State* state) {
    lua_newtable(state);
    lua_pushcfunction(state, GetPersistentDataPath);
    lua_setfield(state, -2, "GetPersistentDataPath");
    lua_setglobal(state, "FileSystem");
    lua_register(state, "__CheckLoadScriptBundle", RaisingInLua<CheckLoadScriptBundle>);
    lua_register(state, "__UnLoadScriptBundle", UnLoadScriptBundle);
    lua_register(state, "dofile", RaisingInLua<DoFile>);
}

// Lua's own math.random draws on the C library's generator, which other libraries share.
void SeedRandomNumbers() {
    if (Clock::IsFixedStep()) {
        // Restarts the sequence, so that runs with a fixed step draw the same numbers.
        srandom(1);
    }
}

int OpenLibraries(lua_State* state) {
    luaL_openlibs(state);
    DefineGlobals(state);
    return 0;
}

} // namespace

// Returns null when a core exists already, or when the state or its libraries do not fit in
// memory. The log function must be a real one, since ReadContent calls it on a short read.
CoreContext* gcore_new(int, int, PFNLog log, std::uint16_t, void* userData) {
    lua_State* state = theCore == nullptr ? ScriptHeap::NewState() : nullptr;
    if (state == nullptr) {
        return nullptr;
    }
    // Protected, since either may find no memory.
    lua_pushcfunction(state, OpenLibraries);
    if (lua_pcall(state, 0, 0, 0) != LUA_OK) {
        lua_close(state);
        return nullptr;
    }
    SeedRandomNumbers();
    theCore = new CoreContext{state, log, userData};
    return theCore;
}

void gcore_set_decode_number(CoreContext*, std::uint32_t) {}

lua_State* gcore_get_lua(CoreContext* core) {
    return core->state;
}

void gcore_set_persistentDataPath(CoreContext* core, const char* path) {
    core->persistentFolder = path;
}

void gcore_update(CoreContext*, std::int64_t) {}

void gcore_close(CoreContext* core) {
    // Closing runs the remaining finalizers, and these may still call dofile or the bundle
    // functions, so the core has to outlive the state.
    lua_close(core->state);
    delete core;
    theCore = nullptr;
}

int gcore_file_exist(const char* path) {
    const auto file = Locate(PersistentFolder(), path);
    return file && (Files::IsFile(*file) || Files::IsFolder(*file)) ? 1 : 0;
}

void gcore_file_content(const char* path, char* buf, int* len) {
    ReadContent(Locate(PersistentFolder(), path), buf, *len);
}

void gcore_local_file_content(const char* path, char* buf, int* len) {
    ReadContent(Locate(AppPaths::Package(), path), buf, *len);
}

void lua_getfieldutf8(lua_State* state, int index, const char* key) {
    lua_getfield(state, index, key);
}

// Pushes exactly one value in either case, so the caller can pop without checking.
void luaL_get_table_name(lua_State* state, int index, int key) {
    if (lua_istable(state, index)) {
        lua_rawgeti(state, index, key);
    } else {
        lua_pushnil(state);
    }
}

void luaL_set_table_name(lua_State* state, int index, int key, int value) {
    if (lua_istable(state, index)) {
        // Fixed before the push, which would shift a relative index: -1 would then mean the new
        // value, not the table.
        const int table = lua_absindex(state, index);
        lua_pushinteger(state, value);
        lua_rawseti(state, table, key);
    }
}

void lua_set_registry_nil(lua_State* state, int reference, int key) {
    if (lua_rawgeti(state, LUA_REGISTRYINDEX, reference) == LUA_TTABLE) {
        lua_pushnil(state);
        lua_rawseti(state, -2, key);
    }
    // Pops what lua_rawgeti pushed, table or not, so the stack ends as it began.
    lua_pop(state, 1);
}

std::int64_t luaL_get_time(lua_State*) {
    return Clock::Milliseconds();
}

} // namespace Vesk
