#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

#include <span>

// The devices as they stood when the frame began. "Down" and "up" hold only in the frame of the
// change, and may share one. Unknown keys and buttons are never pressed.
namespace Vesk::Input {

inline constexpr int kButtonCount = 3;

// Queues an event for the next frame: the one way in for the window, replays and tests.
void Post(InputEvent event);
// Takes the snapshot; `time` is real time in seconds.
void BeginFrame(double time);
// This frame's events in their order, for a text field to edit by.
std::span<const InputEvent> Events();

bool IsKeyHeld(Key key);
bool IsKeyDown(Key key);
bool IsKeyUp(Key key);
// Down, or repeated by the keyboard.
bool IsKeyTyped(Key key);
// Mouse buttons count.
bool IsAnyKeyDown();
bool IsShiftHeld();
bool IsControlHeld();

// The first finger also drives the pointer and button 0.
bool IsButtonHeld(int button);
bool IsButtonDown(int button);
bool IsButtonUp(int button);
// Whether the pointer has kept within a tap's reach (TapReach) since the button last went down. For
// button 0 while a finger drives the pointer, a finger's reach.
bool IsTap(int button);
// Pixels from the bottom left.
Vector2 PointerPosition();
Vector2 PointerDelta();
// The axes "Mouse X" and "Mouse Y": a tenth for each pixel.
Vector2 MouseAxes();
// A tenth for each notch, positive away from the player.
float WheelAxis();

// Oldest first; an ended touch stays for that frame. The left button acts as one finger.
std::span<const Touch> Touches();

const std::string& TypedText();
const std::string& Composition();
// A text field turns this on while it has the focus: the keyboard then yields text, through the
// input method, whose candidates are shown at the caret.
void SetTextEntry(bool wanted, Vector2 caret = {});
bool IsTextEntryWanted();
Vector2 TextCaret();

} // namespace Vesk::Input
