#include "host/Game.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "support/Scripts.h"
#include "support/StartScript.h"

// The hooks that a script's call into the host sets off, each of which runs contained.
namespace Vesk::Benchmarks {
namespace {

constexpr int kObjects = 2000;
constexpr int kManyArguments = 100000;

constexpr const char* kScript = R"(
    local extra, passed = {}, false
    function Prepare(count, pass)
        for i = 1, count do
            extra[i] = i
        end
        passed = pass
    end

    local function Ignore(...) end

    -- The arguments past the name are ignored. Unpacked either way, so that only the hooks differ.
    function Copy()
        local copy
        if passed then
            copy = ResManager:CreateObjectI("Things/Many", table.unpack(extra))
        else
            Ignore(table.unpack(extra))
            copy = ResManager:CreateObjectI("Things/Many")
        end
        ResManager:DestroyObject(copy)
    end
)";

std::string ManyScriptedObjects() {
    std::string children;
    for (int i = 0; i < kObjects; ++i) {
        children += fmt::format(R"({}{{"name": "c{}", "components": {{"LuaObject": {{}}}}}})",
                                i == 0 ? "" : ",", i);
    }
    return fmt::format(R"({{"name": "Many", "children": [{}]}})", children);
}

// Copies a template of scripted objects, whose hooks run inside the call, and destroys the copy at
// the end of the frame.
template <bool Passed>
void CopyWithArguments(benchmark::State& state) {
    BenchmarkApp app;
    WriteStartScript(app.files, kScript);
    app.files.Write("BuiltIn/Things/Many.json", ManyScriptedObjects());
    Game::AddToLevel();
    app.Step();
    RunScript(fmt::format("Prepare({}, {})", kManyArguments, Passed));
    RunScript("Copy()");
    for ([[maybe_unused]] auto copy : state) {
        RunScript("Copy()");
        app.Step();
    }
}

VESK_COMPARISON("copying 2,000 scripted objects in a call of 100,000 arguments, against none",
                CopyWithArguments<true>, CopyWithArguments<false>, 1.25);

} // namespace
} // namespace Vesk::Benchmarks
