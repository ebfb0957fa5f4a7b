#pragma once

#include "host/binding/LuaExport.h"

namespace Vesk {

// Marks where an actor of a story scene stands, and exports that as the story's scripts want it.
class LuaStoryActorPosition : public LuaExport {
public:
    static void Bind(LuaBinding<LuaStoryActorPosition>& bind);

    Keys PropertyString() const override;
    // Only the exported keys can be read, although those of the base can still be written.
    bool WidgetReadOper(ILuaState& lua, std::string_view key) override;
};

} // namespace Vesk
