#pragma once

#include "host/lua/LuaState.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vesk {

// The process's one Lua context. It owns the bridge, replaces the globals `pcall` and `print`, runs
// scripts, and is the door through which tables get their host functions.
class LuaContex {
public:
    // Without a bridge, runs a fresh state of its own.
    explicit LuaContex(std::unique_ptr<LuaState> bridge = nullptr);
    LuaContex(const LuaContex&) = delete;
    ~LuaContex();

    // None while no context is open.
    static LuaContex* Current() { return _current; }
    // None after Close.
    ILuaState* Lua() const { return _lua.get(); }
    void Close();

    std::string RootPath;
    std::string ScriptPath;
    std::string ConfigPath;

    // Registrations do not nest. Use TableRegistration, which closes one whatever happens.
    bool BegTableFunction(const void* owner);
    void EndTableFunction(const void* owner);
    // The index is negative. With `self`, the functions get it as the first value of their closure.
    void SetTableFunction(int index, std::string_view funName, HostFunction pfn,
                          const Object* self = nullptr);
    void SetMetatable(int index, std::optional<HostFunction> pfnReader,
                      std::optional<HostFunction> pfnWriter, const Object* self = nullptr);

    // Leaves the chunk's results on the stack.
    ThreadStatus DoString(std::string_view code);
    void DoFile(std::string_view path);
    // From the persistent folder when it has one, else from the app package.
    void LoadScriptBundle();
    void UnloadScriptBundle();

    void GarbagCollect();
    // In KiB.
    int GetUsedMemory() const;

    // The strings among the table's values; none when there is no such table or no such string.
    static std::optional<std::vector<std::string>> GetStringArray(ILuaState& lua, int tbIndex);
    // Unlike the plain readers, these take no text for a number and no number for a text.
    static float GetTableNumber(ILuaState& lua, int index, std::string_view field);
    static std::optional<std::string> GetTableString(ILuaState& lua, int index,
                                                     std::string_view field);
    // A count, then a name and its data for each record, each behind its 32-bit length.
    static std::map<std::string, std::string> SerializeLoad(std::string_view data);

private:
    void RequireRegistration() const;

    inline static LuaContex* _current = nullptr;

    std::unique_ptr<LuaState> _lua;
    lua_State* _ownState = nullptr;
    const void* _registering = nullptr;
};

// Pushes a new table and holds a registration open on it. Leaving the scope closes the registration
// and puts the stack back, also when a binder has failed.
class TableRegistration {
public:
    explicit TableRegistration(LuaContex& context);
    TableRegistration(const TableRegistration&) = delete;
    ~TableRegistration();

private:
    LuaContex& _context;
    LuaStackGuard _guard;
};

} // namespace Vesk
