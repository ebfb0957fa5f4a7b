/*
 * Posts events to Input one frame at a time and checks what it reports until the next. Events
 * handed to Post are followed by one BeginFrame, so several can fall in the same frame: "down" and
 * "up" last for that frame, while held keys, touches and a composition persist. The first finger
 * also drives the pointer and button 0, and button 0 in turn appears as a touch.
 */
#include "platform/input/Input.h"

#include <gmock/gmock.h>

namespace Vesk {
namespace {

// The clock runs on across calls, as tap counting depends on the time between presses.
void Frame(std::initializer_list<InputEvent> events = {}, double seconds = 0.1) {
    static double time = 0;
    for (const InputEvent& event : events) {
        Input::Post(event);
    }
    Input::BeginFrame(time += seconds);
}

TEST(Input, KeysGoDownOnceRepeatAndMayComeUpInTheSameFrame) {
    Frame({KeyEvent{Key::A}, KeyEvent{Key::B}, KeyEvent{Key::B, false}});
    EXPECT_TRUE(Input::IsKeyDown(Key::A) && Input::IsKeyHeld(Key::A) && Input::IsAnyKeyDown());
    EXPECT_TRUE(Input::IsKeyDown(Key::B) && Input::IsKeyUp(Key::B));
    EXPECT_FALSE(Input::IsKeyHeld(Key::B));

    // A second press without a release is a repeat: typed, but not down again.
    Frame({KeyEvent{Key::A}});
    EXPECT_TRUE(Input::IsKeyTyped(Key::A));
    EXPECT_FALSE(Input::IsKeyDown(Key::A) || Input::IsKeyUp(Key::B) || Input::IsAnyKeyDown());
}

TEST(Input, IgnoresUnknownCodesAndNonFinitePositions) {
    Frame({KeyEvent{Key{-1}}, KeyEvent{Key{99999}}, ButtonEvent{7}, MoveEvent{{NAN, 1}},
           TouchEvent{0, {INFINITY, 0}}});
    EXPECT_FALSE(Input::IsAnyKeyDown() || Input::IsKeyHeld(Key{99999}) || Input::IsButtonUp(-1));
    EXPECT_EQ(Input::PointerPosition(), Vector2(0, 0));
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, TouchListCompactsAndTheFirstFingerDrivesThePointer) {
    Frame({TouchEvent{0, {10, 10}}, TouchEvent{1, {500, 50}}});
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_TRUE(Input::IsButtonDown(0));
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 10));
    // A finger that lands sets the position without counting as movement.
    EXPECT_EQ(Input::PointerDelta(), Vector2(0, 0));

    // Two moves in one frame add up: from (500, 50) by way of (503, 50) to (505, 54) is a delta of
    // (5, 4).
    Frame({TouchEvent{0, {10, 10}, false}, TouchEvent{1, {503, 50}}, TouchEvent{1, {505, 54}}});
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(Input::Touches()[1].delta, Vector2(5, 4));
    EXPECT_TRUE(Input::IsButtonUp(0));

    Frame();
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].fingerId, 1);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Stationary);
}

TEST(Input, AClickWithinOneFrameIsATouchThatBeginsThenEnds) {
    Frame({MoveEvent{{30, 40}}, ButtonEvent{0}, ButtonEvent{0, false}});
    EXPECT_TRUE(Input::IsButtonDown(0) && Input::IsButtonUp(0));
    ASSERT_EQ(Input::Touches().size(), 1U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(Input::Touches()[0].position, Vector2(30, 40));

    // The click's touch began and ended in one frame, but it shows as Began there and as Ended
    // here, next to the new press. That press comes 0.1 seconds later and counts as a second tap.
    Frame({ButtonEvent{0}});
    ASSERT_EQ(Input::Touches().size(), 2U);
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(Input::Touches()[1].tapCount, 2);
    EXPECT_NE(Input::Touches()[0].fingerId, Input::Touches()[1].fingerId);

    Frame({ButtonEvent{0, false}});
    // Two seconds is too long for another tap, so the count starts again.
    Frame({ButtonEvent{0}}, 2);
    EXPECT_EQ(Input::Touches().back().tapCount, 1);
}

TEST(Input, LosingTheDevicesLetsGoOfEverything) {
    Frame({KeyEvent{Key::W}, TouchEvent{3, {1, 1}}});
    Frame({ReleaseAllEvent{}});
    EXPECT_TRUE(Input::IsKeyUp(Key::W) && Input::IsButtonUp(0));
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Canceled);
}

TEST(Input, CompositionLastsUntilCommittedAndTextForOneFrame) {
    Frame({CompositionEvent{"ni"}});
    Frame();
    EXPECT_EQ(Input::Composition(), "ni");
    Frame({TextEvent{"你"}, TextEvent{"!"}});
    EXPECT_EQ(Input::TypedText() + Input::Composition(), "你!");
    Frame();
    EXPECT_EQ(Input::TypedText(), "");
}

TEST(Input, NamesKeys) {
    EXPECT_EQ(KeyFromName("W"), Key{119});
    EXPECT_EQ(KeyFromName("home"), Key{278});
    EXPECT_EQ(KeyFromName("LeftAlt"), Key{308});
    EXPECT_EQ(KeyFromName("KeypadEnter"), Key::KeypadEnter);
    EXPECT_EQ(KeyFromName("Hyper"), std::nullopt);
}

} // namespace
} // namespace Vesk
