#pragma once

#include <optional>
#include <string_view>

namespace Vesk {

// Scripts pass these numbers as they are. A key that prints has its lower-case ASCII code.
// clang-format off
enum class Key : int {
    None = 0, Backspace = 8, Tab = 9, Return = 13, Pause = 19, Escape = 27, Space = 32,
    Digit0 = '0', Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    A = 'a', B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Delete = 127,
    Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Up = 273, Down, Right, Left, Insert, Home, End, PageUp, PageDown,
    F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
};
// clang-format on

// Every code is below this.
inline constexpr int kKeyCodeLimit = static_cast<int>(Key::LeftAlt) + 1;

// An enumerator's name or a printing character, in either case.
std::optional<Key> KeyFromName(std::string_view name);

} // namespace Vesk
