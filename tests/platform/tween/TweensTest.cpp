/*
 * Drives tweens frame by frame and checks where objects are, which callbacks ran and which tweens
 * are left. The easing curves are tested on their own, without an application. The other tests
 * start tweens on a child object under a parent, step the clock and compare against values worked
 * out by hand, mostly with linear easing so that they are simple fractions. The last test loads a
 * path from a level file and sends an object along it.
 */
#include "platform/tween/Tweens.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/scene/Declare.h"
#include "platform/tween/paths/TweenPath.h"
#include "support/AllocationCounter.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"
#include "support/Near.h"

namespace Vesk {
namespace {

using testing::ElementsAre;
using Testing::Near;

// The table is indexed by the enum's number, so a new ease needs its midpoint at the matching
// place. The assertion on its length holds as long as Punch is the last ease.
TEST(Ease, EveryEaseHasItsEndsAndMidpointAndNoJump) {
    // clang-format off
    constexpr float kMidpoints[] = {
        0.25f, 0.75f, 0.5f,  0.125f, 0.875f, 0.5f,  0.0625f, 0.9375f, 0.5f,  0.03125f, 0.96875f, 0.5f,
        0.29289f, 0.70711f, 0.5f,  0.03125f, 0.96875f, 0.5f,  0.13397f, 0.86603f, 0.5f,
        0.5f, 1.08839f,
        0.23438f, 0.76562f, 0.5f,  -0.0877f, 1.0877f, 0.5f,  -0.01562f, 1.01562f, 0.5f,
        -0.02706f};
    // clang-format on
    ASSERT_EQ(std::ssize(kMidpoints), static_cast<int>(Ease::Punch) + 1);
    for (int number = 0; number < std::ssize(kMidpoints); ++number) {
        SCOPED_TRACE(number);
        const auto ease = static_cast<Ease>(number);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), ease == Ease::Punch ? 0 : 1);
        EXPECT_NEAR(Eased(ease, 0.5f), kMidpoints[number], 1e-4);
        for (int step = 0; step < 1000; ++step) {
            // Neighbouring samples lie a thousandth apart, so a difference over 0.05 means a jump
            // in the curve.
            ASSERT_NEAR(Eased(ease, step / 1000.0f), Eased(ease, (step + 1) / 1000.0f), 0.05);
        }
    }
    // A number outside the enum gives the input back, just as linear easing does.
    EXPECT_EQ(Eased(static_cast<Ease>(INT32_MIN), 0.3f), 0.3f);
}

class TweensTest : public Testing::AppTest {
protected:
    static TweenOptions Linear(TweenOptions tween) {
        tween.ease = Ease::Linear;
        return tween;
    }

    // Members are initialised in the order they are declared, so the application runs before the
    // two objects are created in it.
    Application& application = Start();
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& object = SceneObject::Create("Object", &parent);
};

TEST_F(TweensTest, AMoveWaitsRunsLandsExactlyAndIsGoneBeforeItCompletes) {
    // Blending from 3.3 to 0.1 in floats may miss the goal by a bit, so the exact comparison at
    // the end asks for the goal itself to be stored.
    const Vector3 goal(0.1f, 0.7f, 1e4f);
    std::vector<std::string> events;
    object.SetPosition({3.3f, 0, 0});
    Tweens::MoveTo(
        object,
        {.position = goal,
         .time = 0.1f,
         .delay = 0.1f,
         .onStart = [&] { events.emplace_back("start"); },
         .onComplete = [&] { events.emplace_back(Tweens::IsTweening(object) ? "busy" : "done"); }});
    Step(4);
    EXPECT_THAT(events, ElementsAre());
    Step(2);
    // Three quarters of the way from 0 to 10000, on the default ease.
    EXPECT_NEAR(object.Position().z, 7500, 1);
    Step(4);
    EXPECT_EQ(object.Position(), goal);
    EXPECT_THAT(events, ElementsAre("start", "done"));
}

// The Y key replaces the goal's 2, which makes it (1, 10, 3) in the parent's space. Number 21 is
// linear, so after one of the two seconds the local position is (0.5, 5, 1.5), and the parent adds
// 100 to x. A value of the wrong type is passed over like an unknown key: a delay of 5 would have
// left the object at its start.
TEST_F(TweensTest, KeysIgnoreCaseAndAxesOverrideTheGoal) {
    parent.SetPosition({100, 0, 0});
    TweenOptions tween;
    tween.Set("Position", Vector3(1, 2, 3));
    tween.Set("Y", 10.0f);
    tween.Set("isLocal", true);
    tween.Set("easeType", 21.0f);
    tween.Set("TIME", 2.0f);
    tween.Set("delay", Vector3(5));
    tween.Set("unheardOf", 1.0f);
    Tweens::MoveTo(object, tween);
    StepSeconds(1);
    EXPECT_THAT(object.Position(), Near({100.5f, 5, 1.5f}));
}

TEST_F(TweensTest, DifferentKindsRunTogether) {
    object.SetEuler({0, 90, 0});
    // With a yaw of 90 the object's own z axis points along the world's x, so 4 units a second
    // lead to (4, 0, 0) after one second. The rotation running alongside must not bend the way.
    Tweens::MoveBy(object, Linear({.z = 8.0f, .speed = 4}));
    // 90 degrees a second, so one second turns the yaw from 90 to 180, which faces back.
    Tweens::RotateBy(object, Linear({.y = 720.0f, .time = 8}));
    Tweens::ScaleTo(object, Linear({.x = 5.0f, .time = 4}));
    parent.Instantiate();
    Step();
    // Counting starts after the first step, so what the tweens allocate to begin is left out and
    // the running frames must do without allocations.
    const Testing::AllocationCounter allocations;
    StepSeconds(1 - kStep);
    EXPECT_EQ(allocations.Count(), 0U);
    EXPECT_THAT(object.Position(), Near({4, 0, 0}));
    EXPECT_THAT(object.Forward(), Near(Math::kBack));
    EXPECT_THAT(object.LocalScale(), Near({2, 1, 1}));
}

// From 350 up to 30 is 40 degrees through zero, and half of that ends at 10. The long way round
// would stand at 190.
TEST_F(TweensTest, RotatesTheShorterWay) {
    object.SetEuler({0, 350, 0});
    Tweens::RotateTo(object, Linear({.y = 30.0f}));
    StepSeconds(0.5f);
    EXPECT_THAT(object.Euler(), Near({0, 10, 0}));
}

TEST_F(TweensTest, ANewMoveReplacesTheRunningOneButNotOneThatWaits) {
    Tweens::MoveTo(object, {.x = 9.0f, .onComplete = [] { ADD_FAILURE(); }});
    Tweens::MoveTo(object, {.y = 2.0f, .time = 0, .delay = 2});
    Step();
    Tweens::MoveTo(object, {.x = -1.0f, .time = 0.1f});
    StepSeconds(1.5f);
    EXPECT_EQ(object.Position(), Vector3(-1, 0, 0));
    StepSeconds(1);
    // The waiting move names y alone and takes its start when its delay is over, so x stays at the
    // -1 that the later move reached.
    EXPECT_EQ(object.Position(), Vector3(-1, 2, 0));
}

// Aims anew every frame, as a script's update function may.
class Chaser : public Component {
    void OnFrame() override { Tweens::MoveTo(Owner(), {.x = 5.0f}); }
};

VESK_COMPONENT(Chaser, Component);

TEST_F(TweensTest, AMoveThatIsRestartedEveryFrameStillMoves) {
    object.Add<Chaser>();
    // Each restart begins again from the current position, so a new tween has to advance in its
    // first frame or the object would stay in place.
    StepSeconds(1);
    EXPECT_THAT(object.Position(), Near({5, 0, 0}, 0.01f));
}

TEST_F(TweensTest, FollowsAnObjectToWhereItWasLastSeen) {
    SceneObject& prey = SceneObject::Create("Prey");
    Tweens::MoveTo(object, Linear({.positionOf = &prey}));
    Step(10);
    prey.SetPosition({0, 0, 6});
    // No frame passes between the last move and the destruction, yet the tween must end at z 6 and
    // not at the place it saw during the ten steps before.
    prey.Destroy();
    StepSeconds(1);
    EXPECT_EQ(object.Position(), Vector3(0, 0, 6));
}

TEST_F(TweensTest, LoopsRepeatAndPingPongsReturn) {
    // A value rising to 4 in two steps gains 2 a step. Looping starts over from 0, while the way
    // back of a ping-pong reads 2 and 0. Both count a completion at the end of each pass.
    for (const auto& [loop, expected] : {std::pair{TweenLoop::Loop, std::vector{2, 4, 2, 4}},
                                         std::pair{TweenLoop::PingPong, std::vector{2, 4, 2, 0}}}) {
        std::vector<int> values;
        int rounds = 0;
        Tweens::ValueTo(object,
                        Linear({.to = 4,
                                .time = 2 * kStep,
                                .loop = loop,
                                .onUpdate = [&](float v) { values.push_back(Math::RoundToInt(v)); },
                                .onComplete = [&] { ++rounds; }}));
        Step(4);
        // The callbacks hold references to variables of this loop round, so the endless tween has
        // to stop before they go out of scope.
        Tweens::Stop(object);
        EXPECT_EQ(values, expected);
        EXPECT_EQ(rounds, 2);
    }
}

TEST_F(TweensTest, ShakesStayInReachAndLeaveNoTrace) {
    object.SetPosition({1, 2, 3});
    Tweens::ShakePosition(object, {.x = 0.5f});
    Tweens::ShakeRotation(object, {.amount = 10.0f});
    Tweens::ShakeScale(object, {.amount = 0.5f, .time = 100});
    Step(5);
    EXPECT_NE(object.Position().x, 1);
    EXPECT_THAT(object.Position(), Near({1, 2, 3}, 0.5f));
    EXPECT_FALSE(Math::NearlyEqual(object.Rotation(), Math::kIdentity));

    // A second shake starts while the object is displaced by the first. If it took that displaced
    // position for its rest, an offset would be left over in the end.
    Tweens::ShakePosition(object, {.x = 0.5f});
    Tweens::MoveTo(object, {.position = Vector3(7, 7, 7), .time = 0.5f});
    StepSeconds(1);
    // The scale shake would last 100 seconds, so its stop has to put the scale back; the other
    // shakes have run out by now.
    Tweens::Stop(object, "shake");
    EXPECT_EQ(object.Position(), Vector3(7, 7, 7));
    EXPECT_EQ(object.Rotation(), Math::kIdentity);
    EXPECT_EQ(object.LocalScale(), Math::kOne);
}

// Runs each way of stopping from onStart, onUpdate and onComplete of a move, and then looks at
// which of three objects are still tweening. Stopping by the name "move" leaves the object's
// scaling alive, hence true in the first row.
TEST_F(TweensTest, EachWayToStopReachesWhatItShouldFromAnyCallback) {
    SceneObject& stranger = SceneObject::Create("Stranger");
    const struct {
        std::function<void()> stop;
        std::array<bool, 3> goesOn; // the object, its parent and the stranger
    } ways[] = {
        {[&] { Tweens::Stop(object, "move"); }, {true, true, true}},
        {[&] { Tweens::Stop(object); }, {false, true, true}},
        {[&] { Tweens::StopInTree(parent); }, {false, false, true}},
        {Tweens::StopAll, {false, false, false}},
    };
    for (const auto& [stop, goesOn] : ways) {
        const auto onUpdate = [&stop = stop](float) { stop(); };
        // With no duration the third move completes within the first step, so its onComplete gets
        // its turn there.
        for (TweenOptions move : {TweenOptions{.onStart = stop}, TweenOptions{.onUpdate = onUpdate},
                                  TweenOptions{.time = 0, .onComplete = stop}}) {
            for (SceneObject* each : {&object, &parent, &stranger}) {
                Tweens::ScaleTo(*each, {.x = 2.0f});
            }
            move.x = object.Position().x + 1;
            // A ping-pong has no end of its own, so a move that has finished by itself can't pass
            // for a stopped one.
            move.loop = TweenLoop::PingPong;
            Tweens::MoveTo(object, move);
            Step();
            // The local position is compared because the parent may still be scaling, which shifts
            // its child in the world.
            const Vector3 stoppedAt = object.LocalPosition();
            Step();
            EXPECT_EQ(object.LocalPosition(), stoppedAt);
            EXPECT_EQ(goesOn, (std::array{Tweens::IsTweening(object), Tweens::IsTweening(parent),
                                          Tweens::IsTweening(stranger)}));
        }
    }
}

TEST_F(TweensTest, CallbacksMayFailChainOrDestroy) {
    const Ref<SceneObject> alive = &object;
    // Runs after a tween whose onStart threw and whose time is not a number, so both must still
    // lead to completion. The move it starts destroys its own target during the update, after
    // which onComplete must stay silent.
    const auto chain = [&] {
        Tweens::MoveTo(object, {.x = 1.0f,
                                .time = 0,
                                .onUpdate = [&](float) { parent.DestroyNow(); },
                                .onComplete = [] { ADD_FAILURE(); }});
    };
    Tweens::MoveTo(object,
                   {.time = NAN, .onStart = [] { throw Error("oops"); }, .onComplete = chain});
    Step(3);
    EXPECT_TRUE(Testing::TakeError("oops"));
    EXPECT_FALSE(alive);
}

TEST_F(TweensTest, FollowsGameTimeUnlessToldOtherwise) {
    Clock::SetTimeScale(0);
    Tweens::MoveTo(object, {.x = 1.0f});
    Tweens::ScaleTo(object, {.x = 2.0f, .ignoreTimeScale = true});
    StepSeconds(1);
    EXPECT_EQ(object.Position().x, 0);
    EXPECT_EQ(object.LocalScale().x, 2);
}

class TweenPathTest : public Testing::AppTest {};

TEST_F(TweenPathTest, AnObjectJoinsANamedPathAndFacesAlongIt) {
    files.Write("Levels/Park.json", R"({"objects": [{"name": "Walk", "components":
        {"TweenPath": {"points": [[0, 0, 5], [5, 0, 5], [10, 0, 5], [15, 0, 5]]}}}]})");
    options.level = "Park";
    Start();
    EXPECT_EQ(TweenPath::Find("Run"), nullptr);
    const std::vector<Vector3>& points = Require(TweenPath::Find("walk")).Points();
    EXPECT_THAT(TweenPath::PointAt(points, 0.1f), Near({1.5f, 0, 5}));
    EXPECT_EQ(TweenPath::PointAt(points, NAN), points.front());
    EXPECT_NEAR(TweenPath::Length(points), 15, 1e-3);

    SceneObject& walker = SceneObject::Create("Walker");
    // The walker starts at the origin, so the way to the first point is the first of four legs of
    // 5 units. At one leg a second it is at that point after one second and at the last after
    // four.
    Tweens::MoveTo(walker, {.path = points, .orientToPath = true, .time = 4, .ease = Ease::Linear});
    StepSeconds(1);
    EXPECT_THAT(walker.Position(), Near(points.front()));
    StepSeconds(3);
    EXPECT_EQ(walker.Position(), points.back());
    EXPECT_THAT(walker.Forward(), Near(Math::kRight));
}

} // namespace
} // namespace Vesk
