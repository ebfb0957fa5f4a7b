/*
 * Checks how routines and delayed calls run over frames, and what ends them. Runner leaves traces:
 * a tick adds 1, a finished wait on something else adds 10, and cleanUps counts the TickAround
 * bodies that were left, so one total tells which steps ran.
 */
#include "platform/scene/Routine.h"

#include "platform/base/Clock.h"
#include "platform/base/Error.h"
#include "platform/scene/Declare.h"
#include "support/AppTest.h"
#include "support/LogCapture.h"

namespace Vesk {
namespace {

class Runner : public Component {
public:
    static void Describe(Fields<Runner>& fields) { fields.Method("Tick", &Runner::Tick); }

    void Tick() { ++ticks; }

    Routine TickAround(float seconds) {
        // A shared_ptr calls its deleter even for a null pointer, so this counts both a normal end
        // and a routine destroyed while it waits.
        const std::shared_ptr<void> cleanUp(nullptr, [this](void*) { ++cleanUps; });
        Tick();
        co_await WaitSeconds(seconds);
        Tick();
    }

    Routine Fail() {
        co_await NextFrame();
        throw Error("tripped");
    }

    Routine Await(Routine inner) {
        co_await inner;
        ticks += 10;
    }

    Routine AwaitTicks(int count) {
        co_await WaitUntil([this, count] { return ticks >= count; });
        ticks += 10;
    }

    int ticks = 0;
    int cleanUps = 0;
};

VESK_COMPONENT(Runner, Component);

class RoutineTest : public Testing::AppTest {
protected:
    // Must be declared before runner, because members are initialised in order and the object
    // needs a started application.
    Application& application = Start();
    Runner& runner = SceneObject::Create("Track").Add<Runner>();
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceAndWaitsInScaledTime) {
    Clock::SetTimeScale(0.5f);
    runner.StartRoutine(runner.Await(runner.TickAround(0.1f)));
    EXPECT_EQ(runner.ticks, 1);
    // At half speed 0.1 seconds take 0.2, which the tenth frame completes. The total is then 1 + 1
    // + 10 = 12.
    Step(9);
    EXPECT_EQ(runner.ticks, 1);
    Step();
    EXPECT_EQ(runner.ticks, 12);
}

TEST_F(RoutineTest, OutlivesDisablingButEndsWithCleanUpOnDeactivation) {
    runner.StartRoutine(runner.TickAround(0));
    runner.StartRoutine(runner.Await(runner.TickAround(0.1f)));
    runner.SetEnabled(false);
    Step();
    // Two first ticks, plus the second one of the routine that waited 0 seconds.
    EXPECT_EQ(runner.ticks, 3);

    runner.Owner().SetActive(false);
    // One clean-up from the routine that finished and one from the waiting routine that
    // deactivation destroyed.
    EXPECT_EQ(runner.cleanUps, 2);
    // On an inactive object the routine gets the id 0 and its body never starts, so ticks stays at
    // 3.
    EXPECT_EQ(runner.StartRoutine(runner.TickAround(0)), 0U);
    runner.Owner().SetActive(true);
    Step(10);
    EXPECT_EQ(runner.ticks, 3);
}

TEST_F(RoutineTest, StopsOneAndLeavesTheOthers) {
    const RoutineId stopped = runner.StartRoutine(runner.TickAround(0));
    runner.StartRoutine(runner.AwaitTicks(2));
    runner.StopRoutine(stopped);
    Step(3);
    // Stopping an id that has already ended must do no harm.
    runner.StopRoutine(stopped);
    EXPECT_EQ(runner.ticks, 1);
    runner.Tick();
    Step();
    EXPECT_EQ(runner.ticks, 12);
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineThatAwaitsItToo) {
    runner.StartRoutine(runner.Await(runner.Fail()));
    Step(3);
    EXPECT_TRUE(Testing::TakeError("Track (Runner): tripped"));
    // The error passes through co_await into Await, so its 10 is never added.
    EXPECT_EQ(runner.ticks, 0);
}

TEST_F(RoutineTest, DelayedCallsStackGoOnWhileInactiveAndCancelByName) {
    runner.CallLater("Tick", 0.1f);
    runner.CallLater("Tick", 0.1f);
    runner.CallRepeatedly("Tick", 0.2f, 0.1f);
    runner.Owner().SetActive(false);
    StepSeconds(0.1f);
    EXPECT_EQ(runner.ticks, 2);
    // The repeated call is due at 0.2, 0.3 and 0.4 seconds: three more ticks on top of two.
    StepSeconds(0.3f);
    EXPECT_EQ(runner.ticks, 5);

    runner.CancelCalls("Tick");
    EXPECT_FALSE(runner.IsCallPending("Tick"));
    StepSeconds(1);
    EXPECT_EQ(runner.ticks, 5);
    // An unknown name fails when the call is scheduled, not when it falls due.
    EXPECT_THROW(runner.CallLater("Tock", 1), Error);
}

} // namespace
} // namespace Vesk
