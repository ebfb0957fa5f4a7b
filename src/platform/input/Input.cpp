/*
 * Turns queued device events into a per-frame snapshot that the query functions read. Post only
 * queues; BeginFrame swaps the queue in, clears the per-frame parts of the snapshot and applies
 * the events in order. Mouse and touch feed each other: the left button also presses a finger in
 * the tracker, and one finger at a time moves the pointer and holds button 0. What is posted
 * during a frame is therefore not seen until the next BeginFrame.
 */
#include "platform/input/Input.h"

#include "platform/input/TouchTracker.h"

#include <array>
#include <bitset>

namespace Vesk::Input {

namespace {

constexpr float kAxisScale = 0.1f;

// A bank of keys or buttons.
template <int Count>
struct Switches {
    using Bits = std::bitset<Count>;

    // Checks the range first, as indexing a bitset outside it is undefined.
    static bool Test(const Bits& bits, int index) {
        return index >= 0 && index < Count && bits[index];
    }

    void BeginFrame() { down = up = typed = {}; }

    void Set(int index, bool pressed) {
        if (index < 0 || index >= Count) {
            return;
        }
        // Set before the test for a change, so a repeat of a held key counts as typed but not as
        // down.
        if (pressed) {
            typed.set(index);
        }
        // A press and a release within one frame leave both down and up set, with held clear at
        // the end.
        if (held[index] != pressed) {
            held[index] = pressed;
            (pressed ? down : up).set(index);
        }
    }

    void ReleaseAll() {
        up |= held;
        held = {};
    }

    Bits held, down, up, typed;
};

// The visitor for InputEvent: std::visit picks the overload for the event's type, so a new type
// needs one here to compile.
struct Snapshot {
    // Held switches, the pointer and the composition carry over; what describes only one frame is
    // emptied.
    void BeginFrame(double time) {
        keys.BeginFrame();
        buttons.BeginFrame();
        touches.BeginFrame(time);
        pointerDelta = {};
        wheel = 0;
        typedText.clear();
    }

    void operator()(const KeyEvent& event) {
        if (event.key != Key::None) {
            keys.Set(static_cast<int>(event.key), event.pressed);
        }
    }

    void operator()(const ButtonEvent& event) {
        // Comes before the verdict, since a new press clears the stray mark that the verdict then
        // sets from the touch.
        SetButton(event.button, event.pressed);
        if (event.button == 0) {
            SetFinger(TouchTracker::kMouseFinger, pointer, event.pressed);
            TakeTapVerdict(TouchTracker::kMouseFinger);
        }
    }

    void operator()(const MoveEvent& event) {
        // A NaN kept as the pointer would also spoil the next delta, which is measured from it.
        if (!Math::IsFinite(event.position)) {
            return;
        }
        MovePointer(event.position);
        // Without this test, moving the mouse with no button pressed would put a finger down.
        if (touches.IsDown(TouchTracker::kMouseFinger)) {
            touches.Press(TouchTracker::kMouseFinger, pointer);
            TakeTapVerdict(TouchTracker::kMouseFinger);
        }
    }

    void operator()(const TouchEvent& event) {
        if (!Math::IsFinite(event.position)) {
            return;
        }
        // Asked before SetFinger, after which the finger would already count as down. A second
        // finger does not take the pointer while button 0 is held.
        if (event.pressed && !buttons.held[0] && !touches.IsDown(event.finger)) {
            // A finger that lands has not travelled from where the last one left.
            pointerFinger = event.finger;
            // MovePointer then adds nothing: a finger landing at (300, 100) after one that left at
            // (100, 100) gives a delta of 0, not 200.
            pointer = event.position;
        }
        SetFinger(event.finger, event.position, event.pressed);
        if (pointerFinger == event.finger) {
            // Moved before the button is set, so that pressedAt takes the finger's own position.
            MovePointer(event.position);
            SetButton(0, event.pressed);
            TakeTapVerdict(event.finger);
            if (!event.pressed) {
                pointerFinger.reset();
            }
        }
    }

    void operator()(const WheelEvent& event) { wheel += event.notches; }

    void operator()(const TextEvent& event) {
        typedText += event.text;
        // The committed text takes the place of what was being composed.
        composition.clear();
    }

    void operator()(const CompositionEvent& event) { composition = event.text; }

    void operator()(const ReleaseAllEvent&) {
        keys.ReleaseAll();
        buttons.ReleaseAll();
        touches.CancelAll();
        pointerFinger.reset();
    }

    // Button 0 is a touch as well, the left button's or the finger's that drives the pointer,
    // which has the verdict; the other buttons are the mouse's alone.
    void MovePointer(Vector2 position) {
        // Adds up over the frame: three moves of 2 pixels each give 6.
        pointerDelta += position - pointer;
        pointer = position;
        for (int button = 1; button < kButtonCount; ++button) {
            if (buttons.held[button] &&
                Math::Distance(pointer, pressedAt[button]) > TapReach(true)) {
                // Stays set until the next press, even if the pointer comes back.
                strayed.set(button);
            }
        }
    }

    void TakeTapVerdict(int finger) {
        // No verdict means that the tracker holds no touch of this finger, for instance because it
        // was full; the mark then stays as it was.
        if (const auto isTap = touches.IsTap(finger)) {
            strayed.set(0, !*isTap);
        }
    }

    void SetButton(int button, bool pressed) {
        const bool isKnown = button >= 0 && button < kButtonCount;
        // Only a fresh press restarts the measure; a repeated one keeps the first position.
        if (isKnown && pressed && !buttons.held[button]) {
            pressedAt[button] = pointer;
            strayed.reset(button);
        }
        buttons.Set(button, pressed);
    }

    void SetFinger(int finger, Vector2 position, bool pressed) {
        if (pressed) {
            touches.Press(finger, position);
        } else {
            touches.Lift(finger, position);
        }
    }

    Switches<kKeyCodeLimit> keys;
    Switches<kButtonCount> buttons;
    // Where each button last went down, and whether it is no longer a tap.
    std::array<Vector2, kButtonCount> pressedAt{};
    std::bitset<kButtonCount> strayed;
    TouchTracker touches;
    std::optional<int> pointerFinger;
    Vector2 pointer{};
    Vector2 pointerDelta{};
    float wheel = 0;
    std::string typedText;
    std::string composition;
};

Snapshot state;
std::vector<InputEvent> queued;
std::vector<InputEvent> current;
bool textEntryWanted = false;
Vector2 textCaret{};

} // namespace

void Post(InputEvent event) {
    queued.push_back(std::move(event));
}

void BeginFrame(double time) {
    // The two vectors trade places, so their storage is reused from frame to frame.
    current.swap(queued);
    queued.clear();
    state.BeginFrame(time);
    for (const InputEvent& event : current) {
        std::visit(state, event);
    }
}

// The span is valid only until the next BeginFrame.
std::span<const InputEvent> Events() {
    return current;
}

bool IsKeyHeld(Key key) {
    return state.keys.Test(state.keys.held, static_cast<int>(key));
}

bool IsKeyDown(Key key) {
    return state.keys.Test(state.keys.down, static_cast<int>(key));
}

bool IsKeyUp(Key key) {
    return state.keys.Test(state.keys.up, static_cast<int>(key));
}

bool IsKeyTyped(Key key) {
    return state.keys.Test(state.keys.typed, static_cast<int>(key));
}

bool IsAnyKeyDown() {
    return state.keys.down.any() || state.buttons.down.any();
}

bool IsShiftHeld() {
    return IsKeyHeld(Key::LeftShift) || IsKeyHeld(Key::RightShift);
}

bool IsControlHeld() {
    return IsKeyHeld(Key::LeftControl) || IsKeyHeld(Key::RightControl);
}

bool IsButtonHeld(int button) {
    return state.buttons.Test(state.buttons.held, button);
}

bool IsButtonDown(int button) {
    return state.buttons.Test(state.buttons.down, button);
}

bool IsButtonUp(int button) {
    return state.buttons.Test(state.buttons.up, button);
}

// True as well for a button that was never pressed, so ask it together with IsButtonUp or the
// like.
bool IsTap(int button) {
    return button >= 0 && button < kButtonCount && !state.strayed[button];
}

Vector2 PointerPosition() {
    return state.pointer;
}

Vector2 PointerDelta() {
    return state.pointerDelta;
}

Vector2 MouseAxes() {
    return state.pointerDelta * kAxisScale;
}

float WheelAxis() {
    return state.wheel * kAxisScale;
}

std::span<const Touch> Touches() {
    return state.touches.Touches();
}

const std::string& TypedText() {
    return state.typedText;
}

const std::string& Composition() {
    return state.composition;
}

void SetTextEntry(bool wanted, Vector2 caret) {
    textEntryWanted = wanted;
    textCaret = caret;
    if (!wanted) {
        // Otherwise an unfinished composition would show up in the next text field.
        state.composition.clear();
    }
}

bool IsTextEntryWanted() {
    return textEntryWanted;
}

Vector2 TextCaret() {
    return textCaret;
}

} // namespace Vesk::Input
