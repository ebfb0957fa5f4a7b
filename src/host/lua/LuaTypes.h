#pragma once

#include "platform/base/Error.h"
#include "platform/base/InlineFunction.h"

#include <cstdint>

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

    template <typename Callable>
    explicit HostFunction(Callable callable) : _number(Register(Body(callable))) {}

    std::uintptr_t Number() const { return _number; }
    // Throws for a number that no function has.
    static int Call(std::uintptr_t number, ILuaState& lua);

private:
    static std::uintptr_t Register(const Body& body);

    std::uintptr_t _number;
};

} // namespace Vesk
