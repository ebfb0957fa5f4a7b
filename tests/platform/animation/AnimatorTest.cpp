/*
 * Drives a two-bone skeleton through controllers, clips and a bare clip player, and checks the
 * pose, the current state and the events heard. The fixture writes its assets before it starts the
 * app, then loads the controller "Base". Time passes only through Step, at 0.02 seconds a step, so
 * the expected poses can be worked out by hand. A listener on the actor records the events and can
 * react in the middle of one.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/animation/clips/AnimationClip.h"
#include "platform/animation/controllers/AnimatorController.h"
#include "platform/assets/Assets.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/scene/Declare.h"
#include "support/AllocationCounter.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Vesk::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ClipListener : public Component {
public:
    // The names by which clips refer to this component: an event calls "Hear", and a track
    // animates "ClipListener.level".
    static void Describe(Fields<ClipListener>& fields) {
        fields.Add("level", &ClipListener::level);
        fields.Method("Hear", &ClipListener::Hear);
    }

    void Hear(std::string text) {
        heard.push_back(std::move(text));
        // Runs inside the delivery of the event, so a test can change or destroy the animator at
        // that moment.
        if (react) {
            react();
        }
    }

    float level = 0;
    std::vector<std::string> heard;
    std::function<void()> react;
};

VESK_COMPONENT(ClipListener, Component);

// An actor over a skeleton of two bones. "Walk" moves Leg along x, "Hit" lifts it and turns Arm.
class AnimatorTest : public AppTest {
protected:
    // Walk covers 10 units in its one second and loops. Hit also lasts one second and does not
    // loop; its event without a time falls at the end, although it is listed first.
    AnimatorTest() {
        files.Write("BuiltIn/Walk.clip.json", R"({"loop": true, "curves": [{"path": "Leg",
            "property": "position", "keys": [[0, [0, 0, 0]], [0.5, [5, 0, 0]], [1, [10, 0, 0]]]}]})");
        files.Write("BuiltIn/Hit.clip.json", R"({"curves": [
            {"path": "Leg", "property": "position", "keys": [[0, [0, 4, 0]]]},
            {"path": "Arm", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}],
            "events": [{"call": "Hear", "argument": "end"},
                       {"call": "Hear", "time": 0, "argument": "start"}]})");
        files.Write("BuiltIn/Base.controller.json", R"({
            "parameters": {"nMove": "int", "tHurt": "trigger", "dead": "bool",
                           "pace": {"type": "float", "default": 2}},
            "layers": [{"states": [
                {"name": "idle", "transitions": [{"to": "walk", "when": ["nMove > 0", "!dead"]}]},
                {"name": "walk", "clip": "Walk", "transitions": [{"to": "idle", "when": ["nMove == 0"]}]},
                {"name": "hit", "clip": "Hit",
                 "transitions": [{"to": "idle", "exitTime": 0.9, "duration": 0.2}]},
                {"name": "lie", "clip": "Hit"}],
              "anyState": [{"to": "hit", "when": ["tHurt"]}, {"to": "lie", "when": ["dead"]}]}]})");
        Start();
        Use("Base");
    }

    void Use(std::string_view name) {
        animator.SetController(Assets::Load<AnimatorController>(name));
    }

    // Members are initialised in this order, so each parent has to precede its children. The
    // listener sits one object above the animator and still gets its events.
    SceneObject& actor = SceneObject::Create("Actor");
    SceneObject& skeleton = SceneObject::Create("Skeleton", &actor);
    SceneObject& leg = SceneObject::Create("Leg", &skeleton);
    SceneObject& arm = SceneObject::Create("Arm", &skeleton);
    ClipListener& listener = actor.Add<ClipListener>();
    Animator& animator = skeleton.Add<Animator>();
};

TEST_F(AnimatorTest, ParametersAreTypedKnownByHashAndResetByRebinding) {
    // The number is the hash of nMove, as reading that parameter by name shows. The cast is needed
    // because it exceeds the largest signed 32-bit value.
    animator.SetInteger(static_cast<std::int32_t>(0x8e68796b), 3);
    animator.SetFloat("pace", 5);
    // Setting a parameter as the wrong type changes nothing, so nMove stays 3.
    animator.SetFloat("nMove", 9);
    animator.SetBool("unknown", true);
    EXPECT_EQ(animator.GetInteger("nMove"), 3);
    EXPECT_EQ(animator.GetFloat("pace"), 5);
    EXPECT_FALSE(animator.GetBool("unknown"));
    Step();
    EXPECT_EQ(animator.CurrentState(), "walk");

    animator.Rebind();
    EXPECT_EQ(animator.GetInteger("nMove"), 0);
    EXPECT_EQ(animator.GetFloat("pace"), 2);
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(AnimatorTest, LoopsAtItsSpeedAndRestoresWhatItNoLongerMoves) {
    leg.SetLocalPosition({0, 0, 7});
    animator.SetInteger("nMove", 2);
    animator.SetSpeed(2);
    // 35 steps are 0.7 seconds, at double speed 1.4 turns of Walk, which leaves the leg at 0.4 of
    // the way: x is 4.
    Step(35);
    EXPECT_THAT(leg.LocalPosition(), Near({4, 0, 0}));

    // Rebinding resets nMove, so the state is idle, which has no clip. The leg gets back the
    // position it had before the animation, and after that the animator leaves it alone.
    animator.Rebind();
    Step();
    EXPECT_THAT(leg.LocalPosition(), Near({0, 0, 7}));
    leg.SetLocalPosition({1, 1, 1});
    Step();
    EXPECT_THAT(leg.LocalPosition(), Near({1, 1, 1}));
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndTheEndEventOutlivesAnEarlyExit) {
    animator.SetTrigger("tHurt");
    // At 0.96 seconds the exit at 0.9 has been taken, so idle is current, but Hit still fades out
    // until 1.1. It passes its end on the way, and its last event is heard.
    Step(48);
    EXPECT_EQ(animator.CurrentState(), "idle");
    EXPECT_THAT(listener.heard, ElementsAre("start"));
    Step(20);
    EXPECT_THAT(listener.heard, ElementsAre("start", "end"));

    animator.SetTrigger("tHurt");
    // Reset before a step has looked at it, the trigger does not fire.
    animator.ResetTrigger("tHurt");
    Step();
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(AnimatorTest, ALastingConditionDoesNotRestartItsState) {
    animator.SetBool("dead", true);
    // 1.6 seconds with the condition true throughout. Restarting the state at each step would
    // repeat "start" and not reach "end".
    Step(80);
    EXPECT_THAT(listener.heard, ElementsAre("start", "end"));
    EXPECT_THAT(arm.Forward(), Near({1, 0, 0}));
}

TEST_F(AnimatorTest, CrossFadeBlendsAndSilencesTheStateItInterrupts) {
    animator.Play("lie", 0, 0.9f);
    // Keeps walk from going to idle, as nMove == 0 would make it do.
    animator.SetInteger("nMove", 1);
    animator.CrossFade("walk", 0.4f, Animator::kAnyLayer, 0.5f);
    // After 0.2 of 0.4 seconds the two states have equal shares. Walk has gone from 0.5 to 0.7, x
    // 7, and lie holds the leg at y 4, which gives 3.5 and 2. The arm is halfway between 90
    // degrees and its rest. Lie passes its end during the fade, but its event is silenced.
    Step(10);
    EXPECT_THAT(leg.LocalPosition(), Near({3.5f, 2, 0}));
    EXPECT_NEAR(arm.LocalEuler().y, 45, 0.01f);
    EXPECT_THAT(listener.heard, IsEmpty());

    for (int i = 0; i < 10; ++i) {
        // A negative duration switches without a fade, and each call starts Walk from 0. After 1.2
        // seconds it has looped to 0.2, so x is 2.
        animator.CrossFade("walk", -1);
    }
    Step(60);
    EXPECT_THAT(leg.LocalPosition(), Near({2, 0, 0}));

    animator.Play("fly");
    EXPECT_TRUE(TakeWarning("no state \"fly\""));
}

TEST_F(AnimatorTest, ALayerCoversOnlyItsMaskByItsWeight) {
    files.Write("BuiltIn/Two.controller.json", R"({"layers": [
        {"states": [{"name": "walk", "clip": "Walk"}]},
        {"weight": 0.5, "mask": ["Arm"], "states": [{"name": "none"}, {"name": "hit", "clip": "Hit"}]}]})");
    Use("Two");
    // The state is in the second layer, and kAnyLayer lets it be found there. Started at its end,
    // Hit turns the arm by 90 degrees, of which the layer's weight lets 45 through. Its lift of
    // the leg is masked out.
    animator.CrossFade("hit", 0, Animator::kAnyLayer, 1);
    Step(10);
    EXPECT_THAT(leg.LocalPosition(), Near({2, 0, 0}));
    EXPECT_NEAR(arm.LocalEuler().y, 45, 0.01f);
}

TEST_F(AnimatorTest, AClonedOverrideControllerSwapsClipsForItselfAlone) {
    files.Write("BuiltIn/Own.controller.json", R"({"base": "Base", "overrides": {"Hit": "Walk"}})");
    // A plain controller does not load as an override controller.
    EXPECT_EQ(Assets::Load<AnimatorOverrideController>("Base"), nullptr);
    const auto shared = Assets::Load<AnimatorOverrideController>("Own");
    const auto own = shared->Clone();
    animator.SetController(own);
    animator.Play("lie");
    Step(10);
    EXPECT_THAT(leg.LocalPosition(), Near({2, 0, 0}));

    // A null clip removes the replacement, so lie plays Hit again and lifts the leg to 4. The
    // controller it was cloned from keeps its own replacement.
    own->Override("Hit", nullptr);
    Step();
    EXPECT_THAT(leg.LocalPosition(), Near({0, 4, 0}));
    EXPECT_EQ(shared->ClipOf(shared->Graph().layers[0].states[3])->Name(), "Walk");
}

TEST_F(AnimatorTest, CullingSkipsThePoseButNotTheEvents) {
    SceneObject::Create("Body", &actor).Add<SkinnedMeshRenderer>().SetBones({&leg});
    animator.SetCulling(Animator::Culling::SkipPoseWhenHidden);
    Step();
    animator.Play("lie");
    Step(60);
    // With the pose written, the leg would be at y 4.
    EXPECT_THAT(leg.LocalPosition(), Near({0, 0, 0}));
    EXPECT_THAT(listener.heard, ElementsAre("start", "end"));
}

TEST_F(AnimatorTest, KnownClipsPlayBlendAndChangeWithoutAllocating) {
    // The listener stores each text it hears, which would count as allocations.
    listener.DestroyNow();
    const auto exercise = [&] {
        animator.SetInteger("nMove", 1);
        Step(10);
        animator.CrossFade("hit", 0.2f);
        Step(70);
    };
    // The first round lets buffers grow to their working size; only the second is counted.
    exercise();
    const AllocationCounter allocations;
    exercise();
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(AnimatorTest, SurvivesLosingBonesItsControllerAndItself) {
    animator.Play("lie");
    Step();
    arm.DestroyNow();
    // Takes the controller away while the animator is delivering the end event of one of its
    // clips.
    listener.react = [&] { animator.SetController(nullptr); };
    Step(60);

    Use("Base");
    animator.Play("lie");
    // One step now covers 20 seconds, so start and end fall into the same step. The skeleton dies
    // at "start", and "end" must not follow.
    animator.SetSpeed(1000);
    listener.heard.clear();
    listener.react = [&] { skeleton.DestroyNow(); };
    Step(2);
    EXPECT_THAT(listener.heard, ElementsAre("start"));
}

TEST_F(AnimatorTest, ClipPlayerWrapsAndPlaysEitherWay) {
    struct Case {
        WrapMode wrap;
        float speed;
        float yaw; // after 1.2 seconds
        std::vector<std::string> heard;
    };
    auto& player = skeleton.Add<ClipPlayer>();
    // After 1.2 seconds, Loop is at 0.2 of the turn, 18 degrees, and has started twice. PingPong
    // is on its way back at 0.8, 72 degrees. Played backwards, the clip begins at its end and
    // stops at 0.
    for (const Case& c : {Case{WrapMode::Default, 1, 90, {"start", "end"}},
                          Case{WrapMode::Once, -1, 0, {"end", "start"}},
                          Case{WrapMode::Loop, 1, 18, {"start", "start", "end"}},
                          Case{WrapMode::PingPong, 1, 72, {"start", "end"}}}) {
        listener.heard.clear();
        player.SetClip(Assets::Load<AnimationClip>("Hit"));
        player.SetWrap(c.wrap);
        player.SetSpeed(c.speed);
        player.Play();
        Step(60);
        EXPECT_NEAR(arm.LocalEuler().y, c.yaw, 0.01f);
        EXPECT_THAT(listener.heard, testing::UnorderedElementsAreArray(c.heard));
        // Relies on the order of the enumeration, with Loop and PingPong after the modes that
        // stop.
        EXPECT_EQ(player.IsPlaying(), c.wrap >= WrapMode::Loop);
    }
}

TEST_F(AnimatorTest, AClipExtendsItsSourceWithDeclaredFields) {
    files.Write("BuiltIn/Glow.clip.json", R"({"source": "Walk", "curves": [
        {"path": "Arm", "property": "ClipListener.level", "smooth": true, "keys": [[0, 0], [0.8, 32]]},
        {"path": "Arm", "property": "ClipListener.nothing", "keys": [[0, 1]]}]})");
    const auto& glowing = arm.Add<ClipListener>();
    auto& player = skeleton.Add<ClipPlayer>();
    player.SetClip(Assets::Load<AnimationClip>("Glow"));
    player.Play();
    // Looping as its source does, the clip is at 0.2 seconds, a quarter of the way between the
    // keys. Smoothed, that is 3/16 - 2/64 = 0.15625, and times 32 it is 5. The track for an
    // undeclared field is passed over.
    Step(60);
    EXPECT_NEAR(glowing.level, 5, 0.01f);
    EXPECT_THAT(leg.LocalPosition(), Near({2, 0, 0}));
}

TEST_F(AnimatorTest, BadFilesGiveOneLineAndNoAsset) {
    // The last file names itself as its base, so loading it has to end in an error instead of
    // going round for ever.
    const std::string_view cases[][3] = {
        {"A.clip.json", R"({"curves": [{"property": "scale", "keys": []}]})", "needs a key"},
        {"B.clip.json", R"({"curves": [{"property": "scale", "keys": [[1, 1], [0, 1]]}]})",
         "order"},
        {"C.controller.json", R"({"layers": [{"states": []}]})", "needs a state"},
        {"D.controller.json",
         R"({"layers": [{"states": [{"name": "a"}], "anyState": [{"to": "b"}]}]})",
         "unknown state"},
        {"E.controller.json",
         R"({"layers": [{"states": [{"name": "a"}], "anyState": [{"to": "a", "when": ["x"]}]}]})",
         "unknown parameter"},
        {"F.controller.json", R"({"base": "Base", "overrides": {"Run": "Walk"}})", "no clip named"},
        {"G.controller.json", R"({"base": "G"})", "G.controller.json"},
    };
    for (const auto& [file, text, complaint] : cases) {
        files.Write(fmt::format("BuiltIn/{}", file), text);
        EXPECT_EQ(Assets::Load(file.substr(0, 1)), nullptr) << file;
        EXPECT_TRUE(TakeError(complaint)) << file;
    }
}

} // namespace
} // namespace Vesk::Testing
