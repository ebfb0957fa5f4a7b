/*
 * Registers script functions that each wrap their arguments in one event and post it to the
 * platform's input.
 */
#include "harness/TestTable.h"

#include "platform/input/Input.h"

// Injects input, which the game sees in the next frame.
namespace Vesk::Testing {
namespace {

// Keys are the one kind of input named by text. An unknown name throws before anything is posted,
// so a misspelt key fails the calling script.
void Lua_Key(std::string_view name, bool pressed) {
    const std::optional<Key> key = KeyFromName(name);
    if (!key) {
        throw LuaError("no key is named {}", name);
    }
    Input::Post(KeyEvent{*key, pressed});
}

const TestTable::Extension kProbes([](LuaBinding<TestTable>& bind) {
    bind.Method("MovePointer", [](float x, float y) { Input::Post(MoveEvent{{x, y}}); });
    bind.Method("Button", [](int button, bool down) { Input::Post(ButtonEvent{button, down}); });
    bind.Method("Wheel", [](float notches) { Input::Post(WheelEvent{notches}); });
    bind.Method("Touch", [](int finger, float x, float y, bool down) {
        Input::Post(TouchEvent{finger, {x, y}, down});
    });
    bind.Method("Key", Lua_Key);
    bind.Method("Type", [](const std::string& text) { Input::Post(TextEvent{text}); });
});

} // namespace
} // namespace Vesk::Testing
