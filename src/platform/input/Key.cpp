/*
 * Finds a key's code from its name. A single printing character is its own code; longer names are
 * looked up in runs, where the position in the list gives the code.
 */
#include "platform/input/Key.h"

#include "platform/base/Text.h"

namespace Vesk {

namespace {

// Keys with consecutive codes.
struct Run {
    // The code of the first name; each later name is one higher.
    Key first;
    std::string_view names;
};

// The names must follow the enumerators' order without gaps. Letters are absent because the
// single-character case covers them.
constexpr Run kRuns[] = {
    {Key::None, "None"},
    {Key::Backspace, "Backspace Tab"},
    {Key::Return, "Return"},
    {Key::Pause, "Pause"},
    {Key::Escape, "Escape"},
    {Key::Space, "Space"},
    {Key::Digit0, "Digit0 Digit1 Digit2 Digit3 Digit4 Digit5 Digit6 Digit7 Digit8 Digit9"},
    {Key::Delete, "Delete"},
    {Key::Keypad0, "Keypad0 Keypad1 Keypad2 Keypad3 Keypad4 Keypad5 Keypad6 Keypad7 Keypad8 "
                   "Keypad9 KeypadPeriod KeypadDivide KeypadMultiply KeypadMinus KeypadPlus "
                   "KeypadEnter"},
    {Key::Up, "Up Down Right Left Insert Home End PageUp PageDown"},
    {Key::F1, "F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12"},
    {Key::RightShift, "RightShift LeftShift RightControl LeftControl RightAlt LeftAlt"},
};

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    // "A" gives 97 and "5" gives 53, the same as "Digit5".
    if (name.size() == 1 && name[0] >= ' ' && name[0] <= '~') {
        return Key{Text::ToLower(name)[0]};
    }
    for (const Run& run : kRuns) {
        int code = static_cast<int>(run.first);
        for (const std::string& candidate : Text::Split(run.names, ' ')) {
            if (Text::EqualsIgnoringCase(candidate, name)) {
                return Key{code};
            }
            // "Tab" is second in the run from Backspace, so it gets 8 + 1 = 9.
            ++code;
        }
    }
    return std::nullopt;
}

} // namespace Vesk
