#include "host/lua/LuaContex.h"

#include "host/BundleNames.h"
#include "host/Game.h"
#include "host/LibCore.h"
#include "host/lua/Finalisers.h"
#include "host/lua/LuaCall.h"
#include "platform/base/Log.h"
#include "platform/base/ScriptMemory.h"

#include <lua.hpp>

#include <bit>
#include <cstddef>

namespace Vesk {
namespace {

// Scripts rely on this: unlike Lua's own, it drops the function's results. It takes no
// continuation, so a coroutine cannot yield inside it: that is an error, which it returns.
int Lua_PCall(ILuaState& lua) {
    if (lua.GetTop() == 0) {
        lua.PushNil();
    }
    if (lua.PCall(lua.GetTop() - 1, 0, 0) != ThreadStatus::Ok) {
        lua.PushBoolean(false);
        lua.Insert(-2);
        return 2;
    }
    lua.PushBoolean(true);
    return 1;
}

std::string PrintedValue(ILuaState& lua, int index) {
    const auto address = std::bit_cast<std::uintptr_t>(lua.ToPointer(index));
    switch (lua.Type(index)) {
    case LuaType::String:
    case LuaType::Number:
        return std::string(lua.ToText(index));
    case LuaType::Nil:
        return "nil";
    case LuaType::Boolean:
        return lua.ToBoolean(index) ? "True" : "False";
    case LuaType::Table:
        return fmt::format("table:{}", address);
    case LuaType::Function:
        return fmt::format("function:{}", address);
    default:
        return "unknow";
    }
}

template <Log::Level level>
int Lua_Print(ILuaState& lua) {
    std::string line;
    for (int index = 1; index <= lua.GetTop(); ++index) {
        line += index > 1 ? "," : "";
        line += PrintedValue(lua, index);
    }
    Log::Write(level, line);
    return 0;
}

int Lua_GetRegistryCount(ILuaState& lua) {
    return lua.Push(lua.GetRegistryCount());
}

void DefineGlobals(ILuaState& lua) {
    static const std::pair<const char*, HostFunction> globals[] = {
        {"pcall", HostFunction(Lua_PCall)},
        {"print", HostFunction(Lua_Print<Log::Level::Info>)},
        {"warn", HostFunction(Lua_Print<Log::Level::Warning>)},
        {"_GetRegistryCount", HostFunction(Lua_GetRegistryCount)},
    };
    for (const auto& [name, function] : globals) {
        lua.PushHostFunction(function);
        lua.SetGlobal(name);
    }
    Finalisers::Install(lua.GetLuaPtr());
}

std::string_view TakeBytes(std::string_view& data, std::size_t count) {
    if (count > data.size()) {
        throw Error("serialised data announces {} bytes where {} are left", count, data.size());
    }
    const std::string_view bytes = data.substr(0, count);
    data.remove_prefix(count);
    return bytes;
}

// A negative length reads as one that is far too large.
std::uint32_t TakeLength(std::string_view& data) {
    const std::string_view bytes = TakeBytes(data, sizeof(std::uint32_t));
    std::uint32_t length = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
        length = length << 8 | static_cast<unsigned char>(*byte);
    }
    return length;
}

} // namespace

namespace {

// Lua's allocator, which fails the first time its heap would grow and is itself from then on.
struct FailingOnce {
    lua_Alloc allocate;
    void* heap;
    bool failed = false;
};

void* FailOnce(void* context, void* block, std::size_t before, std::size_t size) {
    auto& failing = *static_cast<FailingOnce*>(context);
    const bool grows = block == nullptr ? size > 0 : size > before;
    if (grows && !failing.failed) {
        failing.failed = true;
        return nullptr;
    }
    return failing.allocate(failing.heap, block, before, size);
}

// Before a script's call is refused for its budget: the collection that Lua runs before it refuses
// its heap, which runs no finaliser, so that no script code runs inside the host call. Lua runs it
// when its allocator fails, and then asks again; so the allocator fails once. A collection that
// itself finds no memory changes nothing, and the call is refused.
void CollectForBudget() {
    LuaContex* context = LuaContex::Current();
    if (context == nullptr || context->Lua() == nullptr) {
        return;
    }
    ILuaState& lua = *context->Lua();
    lua_State* state = lua.GetLuaPtr();
    void* heap = nullptr;
    const lua_Alloc allocate = lua_getallocf(state, &heap);
    FailingOnce failing{.allocate = allocate, .heap = heap};
    lua_setallocf(state, FailOnce, &failing);
    lua_pushcfunction(state, [](lua_State* collecting) {
        lua_newtable(collecting);
        return 0;
    });
    const int status = lua_pcall(state, 0, 0, 0);
    lua_setallocf(state, failing.allocate, failing.heap);
    if (status == LUA_OK) {
        return;
    }
    if (status != LUA_ERRMEM) {
        Log::Warning("{}", lua.ErrorText(-1));
    }
    lua_pop(state, 1);
}

} // namespace

LuaContex::LuaContex(std::unique_ptr<LuaState> bridge) : _lua(std::move(bridge)) {
    if (!_lua) {
        _lua = LuaAPI::NewState(nullptr);
        _ownState = _lua->GetLuaPtr();
    }
    try {
        LuaState::Entered([this] {
            if (_ownState != nullptr) {
                _lua->L_OpenLibs();
            }
            DefineGlobals(*_lua);
        });
    } catch (const Error&) {
        Close();
        throw;
    }
    _current = this;
    ScriptMemory::SetCollector(CollectForBudget);
}

LuaContex::~LuaContex() {
    Close();
}

void LuaContex::Close() {
    if (_current == this) {
        _current = nullptr;
    }
    _lua.reset();
    if (_ownState != nullptr) {
        lua_close(std::exchange(_ownState, nullptr));
    }
}

bool LuaContex::BegTableFunction(const void* owner) {
    if (_registering != nullptr) {
        throw Error("unfinish BegTableFunction _lstSetTableFunctions ~");
    }
    _registering = owner;
    return true;
}

void LuaContex::EndTableFunction(const void* owner) {
    if (_registering != owner) {
        throw Error("Not End The Same  !!!");
    }
    _registering = nullptr;
}

void LuaContex::RequireRegistration() const {
    if (_registering == nullptr) {
        throw Error("no table is open for registration");
    }
}

void LuaContex::SetTableFunction(int index, std::string_view funName, HostFunction pfn,
                                 const Object* self) {
    RequireRegistration();
    if (self != nullptr) {
        _lua->PushLightUserData(*self);
    }
    _lua->PushHostClosure(pfn, self != nullptr ? 1 : 0);
    _lua->SetField(index - 1, funName);
}

void LuaContex::SetMetatable(int index, std::optional<HostFunction> pfnReader,
                             std::optional<HostFunction> pfnWriter, const Object* self) {
    RequireRegistration();
    _lua->NewTable();
    if (pfnReader) {
        SetTableFunction(-1, "__index", *pfnReader, self);
    }
    if (pfnWriter) {
        SetTableFunction(-1, "__newindex", *pfnWriter, self);
    }
    _lua->SetMetaTable(index - 1);
}

ThreadStatus LuaContex::DoString(std::string_view code) {
    const ThreadStatus status = _lua->L_DoString(code);
    if (status != ThreadStatus::Ok) {
        Log::Write(Log::Level::Info, _lua->ErrorText(-1));
        _lua->Pop(1);
    }
    return status;
}

void LuaContex::DoFile(std::string_view path) {
    LuaCall::Global("dofile").LogAs(Log::Level::Error).Prefix("lua dofile failed.").Run(path);
}

void LuaContex::LoadScriptBundle() {
    UnloadScriptBundle();
    const std::string packagedPath =
        fmt::format("{}/{}", BundleNames::ResFolderName, BundleNames::ScriptName);
    const std::string storedPath =
        fmt::format("{}/{}", Game::GetPersistentDataPath(), packagedPath);
    const bool packaged = !LibCore::FileExist(storedPath);
    if (packaged) {
        Log::Info("$not have replace scripts at path {}", storedPath);
        Log::Info("$begin load local script at path {}", packagedPath);
    }
    LuaCall::Global("__CheckLoadScriptBundle")
        .LogAs(Log::Level::Error)
        .Run(packaged ? packagedPath : storedPath, packaged ? 1 : 0);
}

void LuaContex::UnloadScriptBundle() {
    LuaCall::Global("__UnLoadScriptBundle").LogAs(Log::Level::Error).Run();
}

void LuaContex::GarbagCollect() {
    // Protected, because a script's finaliser may fail.
    lua_pushcfunction(_lua->GetLuaPtr(),
                      [](lua_State* state) { return lua_gc(state, LUA_GCCOLLECT, 0); });
    _lua->Call(0, 0);
}

int LuaContex::GetUsedMemory() const {
    return lua_gc(_lua->GetLuaPtr(), LUA_GCCOUNT, 0);
}

std::optional<std::vector<std::string>> LuaContex::GetStringArray(ILuaState& lua, int tbIndex) {
    if (!lua.IsTable(tbIndex)) {
        return std::nullopt;
    }
    std::vector<std::string> texts;
    lua.ForEachPair(tbIndex, [&] {
        if (lua.IsString(-1)) {
            texts.emplace_back(lua.ToText(-1));
        }
    });
    return texts.empty() ? std::nullopt : std::optional(std::move(texts));
}

float LuaContex::GetTableNumber(ILuaState& lua, int index, std::string_view field) {
    return lua.Field<std::optional<float>>(index, field).value_or(0);
}

std::optional<std::string> LuaContex::GetTableString(ILuaState& lua, int index,
                                                     std::string_view field) {
    return lua.Field<std::optional<std::string>>(index, field);
}

std::map<std::string, std::string> LuaContex::SerializeLoad(std::string_view data) {
    constexpr std::size_t kSmallestRecord = 2 * sizeof(std::uint32_t);
    const std::uint32_t count = TakeLength(data);
    if (count > data.size() / kSmallestRecord) {
        throw Error("serialised data announces {} records in {} bytes", count, data.size());
    }
    std::map<std::string, std::string> records;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::string_view name = TakeBytes(data, TakeLength(data));
        if (!records.emplace(name, TakeBytes(data, TakeLength(data))).second) {
            throw Error("serialised data repeats the name {}", name);
        }
    }
    return records;
}

TableRegistration::TableRegistration(LuaContex& context)
    : _context(context), _guard(Require(context.Lua())) {
    context.Lua()->NewTable();
    context.BegTableFunction(this);
}

TableRegistration::~TableRegistration() {
    _context.EndTableFunction(this);
}

} // namespace Vesk
