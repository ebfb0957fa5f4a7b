/*
 * Gathers the functions of the scripts' table: Bind adds those kept here, then runs the binders
 * that the probe files' static Extension objects left in one shared list. Those objects are
 * constructed before main, so the list is full by the time the table is built.
 */
#include "harness/TestTable.h"

#include "platform/app/Application.h"
#include "platform/assets/AppPaths.h"
#include "platform/assets/services/Preferences.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "support/LogCapture.h"
#include "support/TestApp.h"

#include <atomic>

namespace Vesk::Testing {
namespace {

std::atomic<int> ignoredProblems;

// Static inside the function, so the list exists when the first Extension asks for it, whichever
// file's statics are constructed first.
std::vector<TestTable::Binder>& Extensions() {
    static std::vector<TestTable::Binder> binders;
    return binders;
}

// Takes over the log's sink: from here on information is dropped and lines of other levels are
// only counted.
void Lua_IgnoreProblems() {
    Log::Redirect([](Log::Level level, std::string_view) {
        ignoredProblems += level != Log::Level::Info ? 1 : 0;
    });
}

void Lua_Write(std::string_view path, ILuaState& lua) {
    Files::Write(AppPaths::Package() / path, lua.ToBytes(3));
}

int Lua_Zip(ILuaState& lua) {
    std::map<std::string, std::string> files;
    // During the walk the key is at -2 and the value at -1.
    lua.ForEachPair(kFirstArgument, [&] { files.emplace(lua.ToText(-2), lua.ToBytes(-1)); });
    lua.PushBytes(MakeZip(files));
    return 1;
}

} // namespace

VESK_LUA_MODULE(TestTable);

TestTable::Extension::Extension(Binder binder) {
    Extensions().push_back(binder);
}

void TestTable::Bind(LuaBinding<TestTable>& bind) {
    bind.LuaName("Test");
    bind.Method("TakeInfo", [](std::string_view text) { return TakeLog(Log::Level::Info, text); });
    bind.Method("TakeWarning", TakeWarning);
    bind.Method("TakeError", TakeError);
    bind.Method("TakeProblems", TakeProblems);
    bind.Method("IgnoreProblems", Lua_IgnoreProblems);
    bind.Method("IgnoredProblems", [] { return ignoredProblems.load(); });
    bind.Method("Write", Lua_Write);
    bind.Method("Zip", Lua_Zip);
    bind.Method("Preference", Preferences::Get);
    bind.Method("Frame", Clock::Frame);
    bind.Method("Time", Clock::PreciseTime);
    bind.Method("SkipTime", Clock::Skip);
    bind.Method("SetTimeScale", Clock::SetTimeScale);
    bind.Method("SetWallClock", Clock::SetWallClock);
    bind.Method("RequestQuit", [] { Application::Current().RequestQuit(); });
    bind.Method("AllowQuit", [](int failures) { failuresAtQuit = failures; });
    // The order between files is not fixed, so no binder may rely on another having run.
    for (const Binder binder : Extensions()) {
        binder(bind);
    }
}

} // namespace Vesk::Testing
