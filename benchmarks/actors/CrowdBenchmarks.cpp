/*
 * Times crowds of scripted actors that walk over baked hills, and sets the time against plain Lua
 * calls, smaller crowds and crowds without panels. A Crowd writes its assets, builds the level,
 * gathers actors through the script and runs warm-up frames, all before a benchmark loop times its
 * Step. After the frames, the script's Check asserts that the actors were updated and still move,
 * so a crowd that stands still cannot pass for a fast one.
 */
#include "host/Game.h"
#include "platform/base/Error.h"
#include "platform/navigation/Navigation.h"
#include "support/AllocationCounter.h"
#include "support/BenchmarkApp.h"
#include "support/ColdCache.h"
#include "support/Comparison.h"
#include "support/Hills.h"
#include "support/Scripts.h"
#include "support/StartScript.h"

#include <lua.hpp>

namespace Vesk::Benchmarks {
namespace {

constexpr int kLandSide = 120;
constexpr int kBoneCount = 20;
// BareCalls makes this many empty calls per actor: for 100 actors, 100 * 500 = 50,000 in one
// iteration.
constexpr int kCallsPerActor = 500;
constexpr int kWarmUpFrames = 20;

// So slowly that nobody arrives, however long the measurement runs.
constexpr const char* kScript = R"(
    function ActorIInit() end

    local crowd, updates = {}, 0
    local function Update() updates = updates + 1 end

    function Gather(count)
        for i = 1, count do
            local actor = ResManager:CreateActorI("Walker")
            actor.Update, actor.speed = Update, 0.001
            actor:SetPosition(i % 40 * 2.5 - 50, 0, i // 40 * 2 - 55)
            actor:MoveStartI(i % 37 * 2.5 - 45, 0, 55, true, nil, nil, Update)
            crowd[i] = actor
        end
    end

    -- The first three dash, leap and fly as well.
    function Push()
        local function At(x) return {x = x, y = 0, z = 0} end
        assert(crowd[1]:CastMoveI(0.01, 0, 100))
        leap.StartPosition, leap.EndPosition, leap.LifeTime = At(0), At(9), 100
        leap.bStartBehavior = true
        LuaItween:FlyAction(crowd[3], {animation = {duration = 100, onupdate = Update},
                                       keyframes = {[0] = {pos = At(0)}, [100] = {pos = At(9)}}})
    end
    function PreparePush() leap = Game:AddComponent(crowd[2], "ActorFlyBehavior") end

    -- The camera sways, so that every panel moves in every frame.
    function AddPanels()
        function UIManager:OnSetUIRes() end
        UIManager:Init()
        UIManager:MakeDefault()
        Game:InitBloodbar("Bar")
        local camera, side = Game:InitMainCameraI("Eye"), 1
        function Game:Update()
            side = -side
            camera:SetLocalPosition(side, 100, -100)
        end
        for i, actor in ipairs(crowd) do
            local panel = actor:CreatePanel(3)
            panel.name, panel.maxHP, panel.curHP, panel.bloodbarvisible = "Imp " .. i, 9, 5, true
        end
    end

    function AddShadows()
        Game:InitFakeShadow("Blob")
        for _, actor in ipairs(crowd) do Game:AttachShadowI(actor) end
    end

    function Check()
        assert(updates > #crowd)
        for _, actor in ipairs(crowd) do assert(actor.bMoving) end
    end
)";

// A chain of bones that all swing. With no mesh to be hidden, they are posed in every frame.
void WriteWalker(const Testing::TestApp& files) {
    std::string bones;
    std::string curves;
    std::string path;
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // Nested from the tip inwards: the first round writes B19 without children, and each later
        // one wraps what there is, until B0 holds the whole chain. The path grows the other way,
        // B0, then B0/B1, and has to name the same hierarchy for the curves to reach their bones.
        bones = fmt::format(R"({{"name": "B{}", "children": [{}]}})", kBoneCount - 1 - bone, bones);
        path += fmt::format("{}B{}", bone > 0 ? "/" : "", bone);
        curves += fmt::format(R"({}{{"path": "{}", "property": "rotation",
                                  "keys": [[0, [0, 0, 0]], [1, [30, 0, 0]]]}})",
                              bone > 0 ? "," : "", path);
    }
    files.Write("BuiltIn/Run.clip.json",
                fmt::format(R"({{"loop": true, "curves": [{}]}})", curves));
    files.Write("BuiltIn/States.controller.json", R"({"parameters": {"nMove": "int"}, "layers": [
        {"states": [{"name": "run", "clip": "Run"}, {"name": "jumpQi", "clip": "Run"}]}]})");
    files.Write("BuiltIn/Own.controller.json", R"({"base": "States"})");
    files.Write("BuiltIn/Actor/Walker/Skeleton.json",
                fmt::format(R"({{"components": {{"Animator": {{"controller": "Own"}}}},
                                "children": [{}]}})",
                            bones));
}

void WritePanelAssets(const Testing::TestApp& files) {
    files.Write("BuiltIn/Blob.material.json", R"({"shader": "Unlit/Transparent"})");
    files.Write("BuiltIn/Eye.json",
                R"({"tag": "MainCamera", "components": {"Camera": {}, "LuaGameCamera": {}}})");
    files.Write("BuiltIn/UI/Bar.json", R"({"components": {"VUIBloodBar": {},
        "UISlider": {"foreground": "."},
        "UISprite": {"atlas": "UI/Base/Atlas/UITongYongX", "sprite": "renwu_di_2"}}})");
}

// Shadows come on top of panels: the constructor adds panels for anything but None, then shadows
// for the last value alone.
enum class Extras { None, Panels, PanelsAndShadows };

// Actors that walk over hills, animate and call their script.
class Crowd {
public:
    explicit Crowd(int count, Extras extras = Extras::None) {
        WriteStartScript(_app.files, kScript);
        WriteWalker(_app.files);
        WritePanelAssets(_app.files);
        Game::AddToLevel();
        Testing::PlaceHills(kLandSide);
        Navigation::Bake();
        Step();
        // Rows of 40 actors, 2.5 apart, with 2 between rows. Actor 1 starts at x = -47.5, z = -55,
        // and actor 1,000 at x = -50, z = 25 * 2 - 55 = -5. All head for z = 55, so even the last
        // row has 60 units to go.
        RunScript(fmt::format("Gather({})", count));
        if (extras != Extras::None) {
            RunScript("AddPanels()");
        }
        if (extras == Extras::PanelsAndShadows) {
            RunScript("AddShadows()");
        }
        Step(kWarmUpFrames);
    }

    void Step(int frames = 1) { _app.Step(frames); }

private:
    BenchmarkApp _app;
};

template <int Count, Extras Wearing = Extras::None>
void CrowdFrames(benchmark::State& state) {
    Crowd crowd(Count, Wearing);
    for ([[maybe_unused]] auto frame : state) {
        crowd.Step();
    }
    RunScript("Check()");
}

// Each frame from main memory, so that crowds of any size meet the same cache: one that fits in it
// would otherwise gain more from the frame before than one that does not.
template <int Count, Extras Wearing = Extras::None>
void ColdCrowdFrames(benchmark::State& state) {
    Crowd crowd(Count, Wearing);
    ColdCache cache;
    for ([[maybe_unused]] auto frame : state) {
        // The eviction stays out of the time, while the cache misses that it causes in the frame
        // count.
        state.PauseTiming();
        cache.Evict();
        state.ResumeTiming();
        crowd.Step();
    }
    RunScript("Check()");
}

// A macro splits its arguments at commas outside parentheses, even between angle brackets. These
// aliases hide the second template argument; the cold comparison with shadows wraps the whole name
// in parentheses instead.
template <int Count>
constexpr auto PanelFrames = CrowdFrames<Count, Extras::Panels>;
template <int Count>
constexpr auto DressedFrames = CrowdFrames<Count, Extras::PanelsAndShadows>;

template <int Count>
void BareCalls(benchmark::State& state) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    lua_register(lua.get(), "bare", [](lua_State*) { return 0; });
    const std::string loop =
        fmt::format("local bare = bare for i = 1, {} do bare() end", Count * kCallsPerActor);
    luaL_loadstring(lua.get(), loop.c_str());
    for ([[maybe_unused]] auto frame : state) {
        // lua_call pops the function that it runs, so each round calls a copy and leaves the
        // compiled chunk on the stack for the next.
        lua_pushvalue(lua.get(), -1);
        lua_call(lua.get(), 0, 0);
    }
}

// The leap's component is added a frame before Push sets it going, and the warm-up frames after
// Push keep the start of the dash, leap and flight out of the count.
double AllocationsInSteadyFrames() {
    Crowd crowd(100, Extras::PanelsAndShadows);
    RunScript("PreparePush()");
    crowd.Step();
    RunScript("Push()");
    crowd.Step(kWarmUpFrames);
    const Testing::AllocationCounter allocations;
    crowd.Step(50);
    // Read before Check, whose own script call is not part of the frames.
    const std::size_t count = allocations.Count();
    RunScript("Check()");
    return static_cast<double>(count);
}

VESK_COMPARISON("100 walking actors / 500 bare Lua calls each", CrowdFrames<100>, BareCalls<100>,
                1);
VESK_COMPARISON("1,000 walking actors / 500 bare Lua calls each", CrowdFrames<1000>,
                BareCalls<1000>, 1);
// Ten times the actors give a ratio of 10 if each costs the same; 12 leaves some room above that.
VESK_COMPARISON("1,000 / 100 walking actors", ColdCrowdFrames<1000>, ColdCrowdFrames<100>, 12);
VESK_COMPARISON("300 walking actors with head panels / without", PanelFrames<300>, CrowdFrames<300>,
                1.5);
VESK_COMPARISON("100 walking actors with panels and shadows / 500 bare Lua calls each",
                DressedFrames<100>, BareCalls<100>, 1.5);
VESK_COMPARISON("1,000 / 100 walking actors with panels and shadows",
                (ColdCrowdFrames<1000, Extras::PanelsAndShadows>),
                (ColdCrowdFrames<100, Extras::PanelsAndShadows>), 12);
VESK_COUNT("allocations of walking actors, a dash, a leap and a flight", AllocationsInSteadyFrames,
           0);

} // namespace
} // namespace Vesk::Benchmarks
