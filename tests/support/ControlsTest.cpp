/*
 * Drives an interface as a user would: each action posts input events and then steps the app, so
 * that the frame sees them before the next action. Show writes a level with the given objects
 * under a UIRoot and must come first, because the lookups and the conversion from points to pixels
 * need that root.
 */
#include "support/ControlsTest.h"

#include "platform/base/Screen.h"
#include "platform/widgets/core/UIRoot.h"

namespace Vesk::Testing {

ControlsTest::ControlsTest() {
    options.width = 1280;
    options.height = 720;
}

void ControlsTest::Show(std::string_view objects) {
    // The camera's record ends in a comma, so the objects must hold at least one record.
    files.Write("Levels/Controls.json", R"({"objects": [{
        "name": "Root", "layer": "UI", "components": {"UIRoot": {}, "UIPanel": {}}, "children": [
            {"name": "Camera", "components": {
                "Camera": {"orthographic": true, "orthographicSize": 1, "nearClip": -10, "farClip": 10},
                "UICamera": {}}},)" + std::string(objects) +
                                            "]}]}");
    options.level = "Controls";
    Step();
}

SceneObject& ControlsTest::At(std::string_view path) {
    return Require(Require(UIRoot::First()).Owner().FindChild(path));
}

Vector2 ControlsTest::PointOf(std::string_view path) {
    return Vector2(Require(UIRoot::First()).Owner().PointToLocal(At(path).Position()));
}

Vector2 ControlsTest::PixelOf(Vector2 point) {
    // With a pixel size of 1 on a 1280 by 720 screen, the point (100, -50) becomes the pixel (740,
    // 310).
    return point / Require(UIRoot::First()).PixelSize() +
           Vector2(Screen::Width(), Screen::Height()) / 2.0f;
}

void ControlsTest::MoveTo(Vector2 point) {
    Input::Post(MoveEvent{PixelOf(point)});
    Step();
}

void ControlsTest::SetButton(bool pressed, int button) {
    Input::Post(ButtonEvent{button, pressed});
    Step();
}

void ControlsTest::Click(Vector2 point) {
    MoveTo(point);
    SetButton(true);
    SetButton(false);
}

void ControlsTest::Drag(Vector2 from, Vector2 to, int frames) {
    MoveTo(from);
    SetButton(true);
    // Counting from 1 makes the last move land exactly on the target: five frames give 0.2, 0.4
    // and so on to 1.
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Math::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
}

void ControlsTest::SetFinger(int finger, Vector2 point, bool pressed) {
    Input::Post(TouchEvent{finger, PixelOf(point), pressed});
    Step();
}

void ControlsTest::Tap(Key key, Key held) {
    for (const bool pressed : {true, false}) {
        // The held key is posted first, so it is already down when the other key's press arrives
        // in the same frame.
        Input::Post(KeyEvent{held, pressed});
        Input::Post(KeyEvent{key, pressed});
        Step();
    }
}

void ControlsTest::Type(std::string text) {
    Input::Post(TextEvent{std::move(text)});
    Step();
}

} // namespace Vesk::Testing
