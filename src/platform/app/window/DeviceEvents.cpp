/*
 * Translates SDL's keyboard, text, mouse and touch events into the platform's own and posts them
 * to the input. Key codes go through a table of runs, and mouse buttons through their place in a
 * short list. Positions are turned over, because SDL counts them from the top of the window and
 * the input from the bottom.
 */
#include "platform/app/window/DeviceEvents.h"

#include "platform/base/Screen.h"
#include "platform/input/Cursor.h"
#include "platform/input/Input.h"

#include <SDL_events.h>

namespace Vesk {
namespace {

// Keys that are numbered consecutively on both sides.
struct KeyRun {
    SDL_Keycode first;
    SDL_Keycode last;
    // Matches `first`; the rest of the run follows by offset.
    Key key;
};

// The first run covers the ASCII codes from backspace to delete. Keypad 0 stands apart because SDL
// numbers it after 9, and SDL puts right directly before left. The back key of a device acts as
// Escape.
constexpr KeyRun kKeyRuns[] = {
    {SDLK_BACKSPACE, SDLK_DELETE, Key::Backspace},
    {SDLK_F1, SDLK_F12, Key::F1},
    {SDLK_KP_0, SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_1, SDLK_KP_9, Key::Keypad1},
    {SDLK_KP_PERIOD, SDLK_KP_PERIOD, Key::KeypadPeriod},
    {SDLK_KP_DIVIDE, SDLK_KP_ENTER, Key::KeypadDivide},
    {SDLK_PAUSE, SDLK_PAUSE, Key::Pause},
    {SDLK_UP, SDLK_UP, Key::Up},
    {SDLK_DOWN, SDLK_DOWN, Key::Down},
    {SDLK_RIGHT, SDLK_LEFT, Key::Right},
    {SDLK_INSERT, SDLK_HOME, Key::Insert},
    {SDLK_END, SDLK_END, Key::End},
    {SDLK_PAGEUP, SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, SDLK_RALT, Key::RightAlt},
    {SDLK_AC_BACK, SDLK_AC_BACK, Key::Escape},
};

Key ToKey(SDL_Keycode code) {
    for (const KeyRun& run : kKeyRuns) {
        if (code >= run.first && code <= run.last) {
            // F3 lies two past SDLK_F1, so it becomes the key two past Key::F1.
            return Key{static_cast<int>(run.key) + (code - run.first)};
        }
    }
    return Key::None;
}

// Left, right and middle give 0, 1 and 2. Another button gives 3, the length of the list.
int ToButton(Uint8 button) {
    constexpr std::array kButtons{SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    return static_cast<int>(std::ranges::find(kButtons, button) - kButtons.begin());
}

// In a window 720 high, the top row 0 becomes 719 and the bottom row 719 becomes 0.
MoveEvent MoveTo(int x, int yFromTop) {
    return {Vector2(x, Screen::Height() - 1 - yFromTop)};
}

// SDL gives a finger's place as fractions of the window, hence the scaling. The mask keeps the
// number from being negative when it is cut to an int. A moving finger counts as pressed, like one
// just put down.
TouchEvent ToTouch(const SDL_TouchFingerEvent& event) {
    const Vector2 size(Screen::Width(), Screen::Height());
    return {static_cast<int>(event.fingerId & INT32_MAX), Vector2(event.x, 1 - event.y) * size,
            event.type != SDL_FINGERUP};
}

} // namespace

void PostDeviceEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Input::Post(KeyEvent{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT:
        Input::Post(TextEvent{event.text.text});
        break;
    case SDL_TEXTEDITING:
        Input::Post(CompositionEvent{event.edit.text});
        break;
    case SDL_MOUSEMOTION:
        Cursor::SetVisible(true);
        Input::Post(MoveTo(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The place goes first, so that the button changes where the pointer now is.
        Input::Post(MoveTo(event.button.x, event.button.y));
        Input::Post(ButtonEvent{ToButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
        break;
    case SDL_MOUSEWHEEL:
        Input::Post(WheelEvent{event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Input::Post(ToTouch(event.tfinger));
        break;
    default:
        break;
    }
}

} // namespace Vesk
