#include "host/Game.h"
#include "platform/render/Camera.h"
#include "platform/render/meshes/Mesh.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkApp.h"
#include "support/Comparison.h"
#include "support/Scripts.h"

#include <ctime>
#include <numeric>

namespace Vesk::Benchmarks {
namespace {

constexpr int kLoadingFrames = 60;
constexpr int kSettlingFrames = 300;
constexpr int kSteadyFrames = 60;
constexpr int kFightFrames = 320; // longer than the longest cooldown
constexpr int kShortRun = 20;

// The hero stands in the camp and uses every skill as soon as it is ready. Nobody ever falls.
constexpr const char* kFight = R"(
    local Creatures, Events = Import("World/Creatures"), Import("Core/Events")
    local skills, camp = Import("Data/Skills"), Import("Data/Monsters")[1]
    local turn = 1
    blows = 0
    Creatures.hero.actor:SetPosition(camp.x, 0, camp.z - 2)
    Events.On("Hurt", function() blows = blows + 1 end)
    Events.On("Frame", function()
        for _, creature in ipairs(Creatures.All()) do
            creature.health = creature.maxHealth
        end
        turn = turn % #skills + 1
        Events.Emit("UseSkill", skills[turn].id)
    end))";

// The example game, with the hero on the square and the HUD up.
class Village {
public:
    Village()
        : _application({.app = VESK_EXAMPLE_APP,
                        .data = AppPaths::Persistent(),
                        .headless = true,
                        .fixedStep = 1.0 / 30,
                        .populate = Game::AddToLevel}) {
        SkipFrames(2);
        RunScript(R"(Import("Core/Events").Emit("LoggedIn", "Ada"))");
        SkipFrames(kLoadingFrames);
        RunScript(R"(assert(Import("World/Creatures").hero) Import("World/Opening").Skip())");
        SkipFrames(kSettlingFrames);
        Step(kShortRun);
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            _application.Step();
        }
    }

    void SkipFrames(int frames) {
        _application.SetDrawing(false);
        Step(frames);
        _application.SetDrawing(true);
    }

private:
    Testing::TestApp _folders;
    Application _application;
};

// The milliseconds that each of so many frames takes, in rising order. They are the processor time
// of all threads, the rasteriser's too, which other programs do not add to.
std::vector<double> TimeFrames(int frames, const std::function<void()>& step) {
    std::vector<double> times;
    for (int frame = 0; frame < frames; ++frame) {
        const std::clock_t start = std::clock();
        step();
        times.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }
    std::ranges::sort(times);
    return times;
}

double Median(std::span<const double> sorted) {
    return sorted[sorted.size() / 2];
}

double DrawnFrame() {
    Village village;
    return Median(TimeFrames(kShortRun, [&] { village.Step(); }));
}

// For the comparisons of rendering paths, which draw every frame.
int PathFrames() {
    return Comparison::IsTrial() ? 2 : kShortRun;
}

// A row's floor and figure run in turn in one process, where a second village would find the
// extras' bundle gone: the floor opens this village on the forward path, and the figure closes it.
std::optional<Village> pathVillage;

// With the main camera on that path, once its shaders are compiled.
double FrameOnPath(RenderPath path) {
    Require(Camera::Main()).SetRenderPath(path);
    const int frames = PathFrames();
    pathVillage->Step(frames);
    return Median(TimeFrames(frames, [&] { pathVillage->Step(); }));
}

double ForwardFrameInNewVillage() {
    pathVillage.emplace();
    return FrameOnPath(RenderPath::Forward);
}

double FrameOnPathInSameVillage(RenderPath path) {
    const double milliseconds = FrameOnPath(path);
    pathVillage.reset();
    return milliseconds;
}

// The square at dusk, where six lanterns reach the ground.
double LanternsFrameOn(RenderPath path) {
    const Testing::TestApp folders;
    Application lanterns({.app = VESK_EXAMPLE_APP,
                          .data = AppPaths::Persistent(),
                          .level = "Lanterns",
                          .headless = true,
                          .fixedStep = 1.0 / 30,
                          .populate = Game::AddToLevel});
    Require(Camera::Main()).SetRenderPath(path);
    const auto step = [&] { lanterns.Step(); };
    TimeFrames(PathFrames(), step); // compiles the shaders
    return Median(TimeFrames(PathFrames(), step));
}

double UndrawnFrame() {
    Village village;
    return Median(TimeFrames(kSteadyFrames, [&] { village.SkipFrames(1); }));
}

double SteadyAllocations() {
    Village village;
    const Testing::AllocationCounter allocations;
    village.Step(Comparison::IsTrial() ? kShortRun : kSteadyFrames);
    return static_cast<double>(allocations.Count());
}

bool LookAlike(const Mesh& a, const Mesh& b) {
    return a.Positions() == b.Positions() && a.Uvs() == b.Uvs() && a.Colors() == b.Colors();
}

// How often a mesh of the interface was filled again with what it already held.
double NeedlessRebuilds() {
    struct Seen {
        std::uint64_t version;
        std::shared_ptr<Mesh> copy;
    };
    Village village;
    std::map<std::shared_ptr<Mesh>, Seen> seen;
    int rebuilds = 0;
    for (int frame = 0; frame < kSteadyFrames; ++frame) {
        village.SkipFrames(1);
        for (Renderer* renderer : Renderer::All()) {
            if (renderer->Owner().Name() != "Draw Call") {
                continue;
            }
            const auto& mesh = Require(Cast<MeshRenderer>(renderer)).GetMesh();
            Seen& last = seen[mesh];
            rebuilds +=
                last.copy && last.version != mesh->ShapeVersion() && LookAlike(*last.copy, *mesh);
            last = {mesh->ShapeVersion(), mesh->Clone()};
        }
    }
    if (seen.empty()) {
        throw Error("no interface was drawn");
    }
    return rebuilds;
}

double SlowestFightFramesOverMedian() {
    const int frames = Comparison::IsTrial() ? kShortRun : kFightFrames;
    Village village;
    RunScript(kFight);
    village.Step(frames); // compiles the shaders

    const std::vector<double> times = TimeFrames(frames, [&] { village.Step(); });
    RunScript("assert(blows > 0)");

    const auto slowest = std::span(times).last(std::max(frames / 100, 1));
    return std::reduce(slowest.begin(), slowest.end()) / std::ssize(slowest) / Median(times);
}

VESK_FIGURE("the example: processor milliseconds of a frame at 1280x720", DrawnFrame);
VESK_FIGURE("the example: the same, not drawn", UndrawnFrame);
VESK_COMPARISON(
    "the example: a frame vertex-lit / forward",
    [] { return FrameOnPathInSameVillage(RenderPath::VertexLit); }, ForwardFrameInNewVillage);
VESK_COMPARISON(
    "the example: a frame with deferred lighting / forward",
    [] { return FrameOnPathInSameVillage(RenderPath::Deferred); }, ForwardFrameInNewVillage);
VESK_COMPARISON(
    "six lanterns: a frame with deferred lighting / forward",
    [] { return LanternsFrameOn(RenderPath::Deferred); },
    [] { return LanternsFrameOn(RenderPath::Forward); });
VESK_COUNT("the example: allocations in steady frames", SteadyAllocations, 0);
VESK_COUNT("the example: interface rebuilds without a change", NeedlessRebuilds, 0);
VESK_LIMIT("the example: slowest 1 % of a fight's frames / median", SlowestFightFramesOverMedian,
           2);

} // namespace
} // namespace Vesk::Benchmarks
