#pragma once

#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"
#include "support/AppTest.h"

namespace Vesk::Testing {

// An interface under a root and an event camera, and a mouse and keyboard to work it with. Points
// are in interface units from the centre of the screen; every action takes at least one frame.
class ControlsTest : public AppTest {
protected:
    // The screen starts as large as the interface, so that a unit is a pixel.
    ControlsTest();

    // Starts the app with these objects (JSON records, comma-separated) under the root.
    void Show(std::string_view objects);

    // By path below the first root.
    static SceneObject& At(std::string_view path);
    template <typename T>
    static T& The(std::string_view path) {
        return Require(At(path).Get<T>());
    }
    static Vector2 PointOf(std::string_view path);
    static Vector2 PixelOf(Vector2 point);

    void MoveTo(Vector2 point);
    void SetButton(bool pressed, int button = 0);
    void Click(Vector2 point);
    void Click(std::string_view path) { Click(PointOf(path)); }
    // Presses and moves in even steps, and leaves the button down.
    void Drag(Vector2 from, Vector2 to, int frames = 5);
    void SetFinger(int finger, Vector2 point, bool pressed = true);
    void Tap(Key key, Key held = Key::None);
    void Type(std::string text);
};

} // namespace Vesk::Testing
