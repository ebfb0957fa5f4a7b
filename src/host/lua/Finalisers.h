#pragma once

struct lua_State;

namespace Vesk {

// Keeps the scripts' finalisers out of host calls. Lua's collector may finish an object at any
// allocation, also one that a host function makes for the script that called it; a finaliser run
// there is script code inside the host call. The scripts' `setmetatable` puts a host wrapper in
// place of a metatable's Lua `__gc`, which keeps the object, with its finaliser, until the host
// runs them between frames. Since the host enters Lua in a protected call of its own, which may lie
// inside a host call, it runs one at once only where Lua runs outside all of them, as when the
// state closes.
// A `__gc` given to a metatable after it was set is not wrapped, and runs as Lua runs it.
class Finalisers {
public:
    // Replaces the globals `setmetatable` and `debug.setmetatable`; needs the base library.
    static void Install(lua_State* state);
    // Runs the finalisers kept since the last time, each in a protected call; a failure is logged.
    // Call only where no host call is under way.
    static void RunPending(lua_State* state);
};

} // namespace Vesk
