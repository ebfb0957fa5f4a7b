#include "host/Game.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "support/Scripts.h"
#include "support/StartScript.h"

// Widgets that a script adds to one parent, one by one.
namespace Vesk::Benchmarks {
namespace {

constexpr const char* kScript = R"(
    function UIManager:OnSetUIRes() end

    function AddChildren(count)
        local parent = UIManager:CreateLayout("Parent")
        for _ = 1, count do
            UIManager:AddChildI(parent, "label", "Line")
        end
        assert(parent.childCount == count + 1)
        UIManager:DestroyLayout(parent)
    end
)";

template <int Count>
void AddChildren(benchmark::State& state) {
    BenchmarkApp app;
    WriteStartScript(app.files, kScript);
    Game::AddToLevel();
    app.Step();
    RunScript("UIManager:Init()");
    const std::string call = fmt::format("AddChildren({})", Count);
    for ([[maybe_unused]] auto round : state) {
        RunScript(call);
        app.Step();
    }
}

// A child's cost does not grow with its siblings, which would make the ratio 64.
VESK_COMPARISON("32,000 children added one by one, against 4,000", AddChildren<32'000>,
                AddChildren<4'000>, 10);

} // namespace
} // namespace Vesk::Benchmarks
