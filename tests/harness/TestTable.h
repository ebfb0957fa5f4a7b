#pragma once

#include "host/binding/LuaBinding.h"

namespace Vesk::Testing {

// The "Test" table, which only the script test program has. docs/testing.md lists its functions.
class TestTable {
public:
    using Binder = void (*)(LuaBinding<TestTable>& bind);

    // A static one of these in any file of this folder adds functions to the table.
    struct Extension {
        explicit Extension(Binder binder);
    };

    static void Bind(LuaBinding<TestTable>& bind);

    // Set when the last case expects a quit, after which the scripts cannot be asked any more.
    static inline std::optional<int> failuresAtQuit;
};

// A script names an object by its proxy, or by a path that may lead to an inactive one. These fail
// the calling script when there is none.
SceneObject& ObjectArgument(ILuaState& lua, int index);
Component& ComponentArgument(ILuaState& lua, int index, std::string_view className);

} // namespace Vesk::Testing
