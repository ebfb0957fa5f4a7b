/*
 * Gives the resource tests a booted host and short ways to run Lua in it. Boot comes before any
 * script, since the Lua state is required to exist, and files read at start are written before
 * Boot.
 */
#pragma once

#include "host/Game.h"
#include "host/lua/ILuaState.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

#include <thread>

namespace Vesk::Testing {

// A running host whose scripts select no bundle.
class ResourcesTest : public AppTest {
protected:
    void Boot() {
        files.Write(
            "Resources/Scripts/Tovin/PreStart.lua",
            "function prestart() tabDisplaySettings = {} end function ResOnSetBundle() end\n"
            "function Input:OnIdle() end");
        options.populate = Game::AddToLevel;
        Step();
    }

    static ILuaState& Lua() { return Require(Game::LuaApi()); }
    static void RunScript(std::string_view code) {
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_EQ(Lua().L_DoString(code), ThreadStatus::Ok) << code;
    }
    static bool Holds(std::string_view condition) {
        const LuaStackGuard guard(Lua());
        // The text must be a single Lua expression, because it is pasted behind an assignment.
        RunScript(fmt::format("holds = {}", condition));
        Lua().GetGlobal("holds");
        return Lua().ToBoolean(-1);
    }

    // For what a worker does, in its own time.
    void StepUntil(const std::function<bool()>& condition) {
        // Each round sleeps at least a millisecond, so a condition that never comes true fails
        // after some 20 seconds instead of hanging.
        for (int frame = 0; frame < 20'000 && !condition(); ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        ASSERT_TRUE(condition());
    }
};

} // namespace Vesk::Testing
