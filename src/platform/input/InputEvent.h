#pragma once

#include "platform/input/Key.h"
#include "platform/math/Vector.h"

#include <string>
#include <variant>

namespace Vesk {

// What a device, a replay file or a test reports. Positions are pixels from the bottom left.

// Pressing a held key again is the keyboard's auto-repeat.
struct KeyEvent {
    Key key = Key::None;
    bool pressed = true;
};

// Buttons are 0 left, 1 right and 2 middle.
struct ButtonEvent {
    int button = 0;
    bool pressed = true;
};

struct MoveEvent {
    Vector2 position{};
};

// Positive away from the player.
struct WheelEvent {
    float notches = 0;
};

// The first event of a finger puts it down, and later ones move it.
struct TouchEvent {
    int finger = 0;
    Vector2 position{};
    bool pressed = true;
};

struct TextEvent {
    std::string text;
};

// What the input method shows but has not yet committed.
struct CompositionEvent {
    std::string text;
};

// The window lost the devices: lets go of everything and cancels the touches.
struct ReleaseAllEvent {};

using InputEvent = std::variant<KeyEvent, ButtonEvent, MoveEvent, WheelEvent, TouchEvent, TextEvent,
                                CompositionEvent, ReleaseAllEvent>;

} // namespace Vesk
