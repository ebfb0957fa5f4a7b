/*
 * Follows effects through play, finish and pooling, and checks the timers and bindings of their
 * parts. The tests advance time with Step and StepSeconds, and many checks sit shortly before and
 * after the moment at which something is due. A pooled effect is recognized by its place under
 * CacheEffect.
 */
#include "effects/EffectsTest.h"
#include "effects/flights/EffectTargetTrace.h"
#include "effects/instances/LuaEffect.h"
#include "effects/timing/BindBody.h"
#include "effects/timing/Delay_Ori.h"
#include "platform/base/Clock.h"
#include "platform/particles/ParticleSystem.h"
#include "resources/ResManager.h"

namespace Vesk::Testing {
namespace {

class EffectInstances : public EffectsTest {
protected:
    static bool Emits(const SceneObject& object) {
        // Searches inactive objects as well, so a part that is switched off can be asked too.
        return Require(object.GetInTree<ParticleSystem>(Search::IncludeInactive)).IsPlaying();
    }

    void WriteSpark() const {
        files.Write("BuiltIn/Spark.json",
                    R"({"components": {"ParticleSystem": {"playOnAwake": false}}})");
    }
};

TEST_F(EffectInstances, TheFinishTimeIncludesTheDelayAndStaysInThePool) {
    WriteSpark();
    // A wrong argument adds 100, so the single number ends checks both the count and what the
    // callback gets.
    RunScript(R"(fx = ResManager:CreateEffectI("Spark") ends = 0
                 fx.onFinish = function(it) ends = ends + (it == fx and 1 or 100) end
                 fx:Play(0.2, 0.5, true))");
    const SceneObject& object = Require(SceneGraph::Find("Spark"));
    // The delay of 0.2 s lies within the 0.5 s: silent at 0.16, emitting at 0.46, pooled at 0.56.
    // Added on top it would end at 0.7.
    StepSeconds(0.16f);
    EXPECT_FALSE(Emits(object));
    StepSeconds(0.3f);
    EXPECT_TRUE(Emits(object));
    StepSeconds(0.1f);
    EXPECT_EQ(object.Path(), "CacheEffect/Spark");

    // Takes the same object out of the pool again. No time is given, yet it ends within 0.6 s,
    // because the 0.5 s of the first play still hold.
    RunScript(R"(ResManager:CreateEffectI("Spark"):Play(0, 0, false))");
    StepSeconds(0.6f);
    EXPECT_TRUE(Holds("ends == 2 and not fx.active"));
    EXPECT_EQ(object.Path(), "Spark");
}

TEST_F(EffectInstances, OneThatIsReplayedFromItsFinishRunsAgainBeforeItIsPooled) {
    WriteSpark();
    // The first play ends at 0.1 s and the callback starts another of 0.3 s, which runs until
    // about 0.4 s. At 0.3 s the effect must therefore still be at the root, not in the pool.
    RunScript(R"(fx = ResManager:CreateEffectI("Spark") ends = 0
                 fx.onFinish = function() ends = ends + 1 if ends == 1 then fx:Play(0, 0.3, true) end end
                 fx:Play(0, 0.1, true))");
    StepSeconds(0.3f);
    EXPECT_TRUE(Emits(Require(SceneGraph::Find("/Spark"))));
    StepSeconds(0.3f);
    EXPECT_TRUE(Holds("ends == 2 and fx.parent.name == 'CacheEffect'"));
}

TEST_F(EffectInstances, AGroupAddsItsDelayToTheEffects) {
    SceneObject& object = Spawn(R"({"components": {"LuaEffect": {"DelayModelEffect": true}},
        "children": [{"components": {"EffectDelay": {"fDelay": 0.2},
                                     "ParticleSystem": {"playOnAwake": false}}}]})");
    object.Get<LuaEffect>()->Play(0.2f, 0, false);
    // 0.2 s from Play and 0.2 s from EffectDelay make 0.4 s, so the part is silent at 0.36 and
    // emits at 0.44.
    StepSeconds(0.36f);
    EXPECT_FALSE(Emits(object));
    StepSeconds(0.08f);
    EXPECT_TRUE(Emits(object));
}

TEST_F(EffectInstances, OnlyThoseWithoutAFinishTimeFollowTheDetailLevel) {
    constexpr std::string_view kLevels = R"({
        "components": {"LuaEffect": {"lodFxArray": ["High", "Low"]}},
        "children": [{"name": "High", "components": {"ActorEffectUnit": {}}},
                     {"name": "Low", "components": {"ActorEffectUnit": {}}}]})";
    const auto shown = [](const SceneObject& effect) {
        return std::pair(effect.Child(0).IsActive(), effect.Child(1).IsActive());
    };
    SceneObject& endless = Spawn(kLevels);
    SceneObject& timed = Spawn(kLevels);
    timed.Get<LuaEffect>()->Play(0, 3, false);
    Step();
    FxEffectPoolMgre::Instance().ChangeParticleLevel(enumEffectLevel::Low);
    EXPECT_EQ(shown(endless), std::pair(false, true));
    EXPECT_EQ(shown(timed), std::pair(true, false));
    FxEffectPoolMgre::Instance().ChangeParticleLevel(enumEffectLevel::None);
    EXPECT_EQ(shown(endless), std::pair(false, false));
}

TEST_F(EffectInstances, AHomingEffectFliesToWhereItsTargetWasAndAlwaysReturns) {
    WriteSpark();
    SceneObject& target = Spawn(R"({"position": [0, 0, 11]})");
    const auto launch = [](SceneObject* goal, float speed) -> SceneObject& {
        EffectTargetTrace& trace = Require(ResManager::CreateEffectTrace("Spark"));
        trace.Owner().SetPosition({0, 0, 1});
        trace.Owner().SetActive(true);
        trace.Play(0, goal, speed);
        return trace.Owner();
    };
    const SceneObject& flying = launch(&target, 20);
    const SceneObject& aimless = launch(nullptr, 20);
    const SceneObject& stuck = launch(&target, 0);
    Step();
    EXPECT_EQ(aimless.Path(), "CacheEffect/Spark");
    EXPECT_EQ(stuck.Path(), "CacheEffect/Spark");
    target.DestroyNow();
    Step(19);
    // 20 frames of 0.02 s at speed 20 cover 8 units, from z = 1 to 9, though the target went after
    // the first frame. The last 2 units take 5 more frames, so 7 are enough.
    EXPECT_NEAR(flying.Position().z, 9, 0.01f);
    Step(7);
    EXPECT_EQ(flying.Path(), "CacheEffect/Spark");
    EXPECT_EQ(flying.Get<EffectTargetTrace>(), nullptr);
}

TEST_F(EffectInstances, TimersHideShowPlayAndDestroyParts) {
    // The child is inactive by itself, so it shows later only if Delay switches it on along with
    // the parent.
    const SceneObject& late = Spawn(R"({"components": {"Delay": {"delayTime": 0.2}},
                                        "children": [{"active": false}]})");
    const Ref<SceneObject> parent = &Spawn(R"({"components": {"Delay_Ori":
        {"fDelayTime": 0.1, "fDestroyTime": 0.5, "bEffectChild": true, "bPlayOnStart": true}},
        "children": [{"components": {"ParticleSystem": {"rate": 0}}},
                     {"components": {"ParticleSystem": {"rate": 0}, "Delay_Ori": {"fDelayTime": 0.2}}}]})");
    StepSeconds(0.18f);
    EXPECT_FALSE(late.IsActive());
    EXPECT_TRUE(Emits(parent->Child(0)));
    EXPECT_FALSE(Emits(parent->Child(1)));
    StepSeconds(0.22f);
    EXPECT_TRUE(late.Child(0).IsActiveInTree());
    EXPECT_TRUE(Emits(parent->Child(1)));
    StepSeconds(0.2f);
    EXPECT_FALSE(parent);
}

TEST_F(EffectInstances, PartsFollowTheBonesOfANewBodyWhateverTheirCase) {
    SceneObject& body = Spawn(R"({"children": [{"name": "Hand", "position": [1, 2, 3]}]})");
    const SceneObject& effect =
        Spawn(R"({"name": "Aura", "components": {"BindBody": {}}, "children": [
        {"components": {"EffectBind": {"boneName": "hand", "refpos": [0, 1, 0]}}},
        {"components": {"EffectBind": {"boneName": "tail"}}}]})");
    Step();
    effect.Get<BindBody>()->body = &body;
    Step();
    // The bone at {1, 2, 3} plus refpos {0, 1, 0}. For the part whose bone does not exist, a line
    // in the log is expected.
    EXPECT_THAT(effect.Child(0).Position(), Near({1, 3, 3}));
    EXPECT_TRUE(TakeLog(Log::Level::Info, ".找不到骨骼tail"));
}

TEST_F(EffectInstances, ABodyPlaysAndStopsItsPartsButForThoseWithTimers) {
    SceneObject& effect = Spawn(R"({"components": {"BindBody": {}}, "children": [
        {"components": {"ParticleSystem": {"rate": 0}}},
        {"components": {"ParticleSystem": {"rate": 0, "playOnAwake": false},
                        "Delay_Ori": {"fDelayTime": 0.1}}}]})");
    const auto playing = [&] { return std::pair{Emits(effect.Child(0)), Emits(effect.Child(1))}; };
    Step();
    EXPECT_EQ(playing(), std::pair(false, false));
    effect.Send("Play");
    EXPECT_EQ(playing(), std::pair(true, false));
    StepSeconds(0.2f);
    effect.Send("Stop");
    // Stop ends only the first part: the one with Delay_Ori was started by its own timer after 0.1
    // s and runs on.
    EXPECT_EQ(playing(), std::pair(false, true));
}

TEST_F(EffectInstances, APausedGameStopsDebrisAgeingButNotPartsSpinning) {
    const Ref<SceneObject> piece = &Spawn(R"({"components":
        {"EffectRotate": {"SpeedY": 450}, "DelayDestroyShatter": {"lifeTime": 0.1}}})");
    Clock::SetTimeScale(0);
    Step(10);
    // 450 degrees a second for 10 frames of 0.02 s is 90 degrees, from +z to +x, in unscaled time.
    // Those 0.2 s exceed the lifeTime of 0.1 s, which begins to count only with the scale back at
    // 1.
    EXPECT_THAT(piece->Forward(), Near(Math::kRight));
    Clock::SetTimeScale(1);
    Step(6);
    EXPECT_FALSE(piece);
}

} // namespace
} // namespace Vesk::Testing
