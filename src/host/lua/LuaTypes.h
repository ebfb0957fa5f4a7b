#pragma once

#include "platform/base/Error.h"
#include "platform/base/InlineFunction.h"

#include <cstdint>

struct lua_State;

namespace Vesk {

class ILuaState;

// Lua's own type tags and status codes, under names that its macros leave alone.
enum class LuaType {
    None = -1,
    Nil,
    Boolean,
    LightUserData,
    Number,
    String,
    Table,
    Function,
    UserData,
    Thread,
};

enum class ThreadStatus {
    ResumeError = -1,
    Ok,
    Yield,
    ErrRun,
    ErrSyntax,
    ErrMem,
    ErrGcMm,
    ErrErr,
    ErrFile,
};

constexpr int kLuaRegistryIndex = -1001000;
constexpr int kLuaMultipleResults = -1;

// What Lua raised in an operation of the bridge, such as indexing a number. When it leaves a host
// function it becomes a Lua error in the calling script again.
class LuaError : public Error {
public:
    using Error::Error;
};

// A function that Lua can call: it gets the state and returns how many results it pushed. Lua holds
// only its number, and it stays registered for the whole run, so make each one once.
class HostFunction {
public:
    using Body = InlineFunction<int(ILuaState&)>;
    // What Lua calls, which finds the function.
    using Entry = int (*)(lua_State*);

    template <typename Callable>
    explicit HostFunction(Callable callable) : _number(Register(Body(callable))) {}
    // For the hottest functions, such as the keys of objects: Lua enters this one directly, without
    // looking up its number. LuaState.h defines it.
    template <int (*Function)(ILuaState&)>
    static HostFunction Direct();
    // The same for a family of functions that share one body and differ in a datum, such as the
    // methods of classes. The datum must last for the run.
    template <int (*Function)(ILuaState&, const void* datum)>
    static HostFunction Direct(const void* datum);

    // What the closure holds first: the number, or the datum of a direct function.
    std::uintptr_t Number() const { return _number; }
    // None for the entry that looks the number up.
    Entry DirectEntry() const { return _entry; }
    // Throws for a number that no function has.
    static int Call(std::uintptr_t number, ILuaState& lua);

private:
    HostFunction(int (*function)(ILuaState&), Entry entry)
        : _number(Register(Body(function))), _entry(entry) {}
    HostFunction(const void* datum, Entry entry)
        : _number(reinterpret_cast<std::uintptr_t>(datum)), _entry(entry) {}

    static std::uintptr_t Register(const Body& body);

    std::uintptr_t _number;
    Entry _entry = nullptr;
};

} // namespace Vesk
