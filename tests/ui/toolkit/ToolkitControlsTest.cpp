/*
 * Exercises toggles, a held button, activators, timed notices and texture loading in small scenes
 * written as JSON. Templates, clips and pictures go into the fixture's files before Show builds
 * the objects that name them. A test then acts through the pointer or a setter, and steps frames
 * where an effect needs time before it reads state back by object path. Destroyed objects are
 * looked for only after a further step.
 */
#include "platform/render/textures/Image.h"
#include "platform/render/textures/Texture.h"
#include "platform/widgets/sprites/UITexture.h"
#include "support/ControlsTest.h"
#include "ui/toolkit/controls/NUIToggleUpDown.h"
#include "ui/toolkit/controls/Notifiers.h"
#include "ui/toolkit/controls/UIToggleEx.h"

#include <thread>

namespace Vesk::Testing {

using ToolkitControlsTest = ControlsTest;

// The two toggles share group 1, so checking one must uncheck the other, and each handler must run
// just once for that exchange.
TEST_F(ToolkitControlsTest, GroupedTogglesAnnounceEachChangeOnce) {
    files.Write("BuiltIn/Rise.clip.json", R"({"curves": [
        {"path": "Flag", "property": "position", "keys": [[0, [0, 0, 0]], [1, [0, 50, 0]]]}]})");
    files.Write("BuiltIn/Choice.json", R"({"components": {
            "UIWidget": {"autoResizeCollider": true}, "BoxCollider": {},
            "ClipPlayer": {"clip": "Rise", "playAutomatically": false},
            "UIToggleEx": {"group": 1, "inactiveSprite": "Flag", "activeAnimation": "."}},
        "children": [{"name": "Flag", "components": {"UIWidget": {}}}]})");
    Show(
        R"({"name": "A", "template": "Choice", "components": {"UIToggleEx": {"startsChecked": true}}},
        {"name": "B", "template": "Choice", "position": [200, 0]})");
    // A starts checked, so its clip already stands at the end of its one second, at y 50, and the
    // sprite for the unchecked state is invisible. Neither waits for a step.
    EXPECT_EQ(At("A/Flag").LocalPosition().y, 50);
    EXPECT_EQ(The<UIWidget>("A/Flag").Alpha(), 0);

    std::string changes;
    for (const char* name : {"A", "B"}) {
        auto& toggle = The<UIToggleEx>(name);
        toggle.onChange.Add(toggle, [&, name] { changes += name; });
    }
    // The first click changes both toggles, A before B. The second click and the SetValue(false)
    // must change nothing, because the checked toggle of this group can't be switched off
    // directly; otherwise more letters would follow "AB".
    Click("B");
    Click("B");
    The<UIToggleEx>("B").SetValue(false);
    // The clip lasts one second, so 1.1 seconds let it run back to its start on A and bring the
    // sprite back to full alpha.
    StepSeconds(1.1f);
    EXPECT_EQ(changes, "AB");
    EXPECT_EQ(UIToggleEx::GetActiveToggle(1), &The<UIToggleEx>("B"));
    EXPECT_EQ(The<UIWidget>("A/Flag").Alpha(), 1);
    EXPECT_EQ(At("A/Flag").LocalPosition().y, 0);
}

TEST_F(ToolkitControlsTest, AnUpDownToggleStaysInItsGroupUntilDestroyed) {
    Show(R"({"name": "Page", "children": [{"name": "A", "components": {
            "NUIToggleUpDown": {"group": 1, "startsActive": true}}}]},
        {"name": "B", "components": {"NUIToggleUpDown": {"group": 1}}})");
    auto& hidden = The<NUIToggleUpDown>("Page/A");
    // A toggle under a hidden parent still belongs to its group, so checking B has to clear A
    // although A is inactive.
    At("Page").SetActive(false);
    The<NUIToggleUpDown>("B").SetValue(true);
    EXPECT_FALSE(hidden.Value());

    // Checking the hidden toggle takes the group over from B. When its page is destroyed the group
    // is left with no active toggle, not with a pointer to the dead one.
    hidden.SetValue(true);
    At("Page").Destroy();
    Step();
    EXPECT_EQ(NUIToggleUpDown::GetActiveToggle(1), nullptr);
}

TEST_F(ToolkitControlsTest, AHeldButtonColoursItsTargetsAndRepeats) {
    // With a duration of 0 the target takes its colour at once, so the expectations below need no
    // time for a fade. Lamp is a sibling of Key, which shows that the tint goes to the listed
    // target and not just to the button's own widget.
    Show(R"({"name": "Lamp", "components": {"UIWidget": {}}},
        {"name": "Key", "position": [200, 0], "components": {"BoxCollider": {},
            "UIWidget": {"color": "#0000ff", "autoResizeCollider": true}, "DelegetOnHodePress": {},
            "UIButtonColorExt": {"tweenTargets": ["../Lamp"], "hover": "#00ff00", "duration": 0},
            "btnHideAndShow": {"bkGround": "../Lamp"}}})");
    auto& held = The<DelegetOnHodePress>("Key");
    int repeats = 0;
    held.onHodePress.Add(held, [&] { ++repeats; });
    const auto& lamp = The<UIWidget>("Lamp");
    MoveTo({200, 0});
    SetButton(true);
    Step(2);
    EXPECT_EQ(lamp.GetColor(), Color::kGrey);
    SetButton(false);
    // After the release the pointer is still over Key, so Lamp takes the hover colour. The same
    // click makes btnHideAndShow hide Lamp, whose colour can still be read while it is inactive.
    EXPECT_EQ(lamp.GetColor(), Color::kGreen);
    EXPECT_EQ(repeats, 3);
    EXPECT_FALSE(At("Lamp").IsActive());
    At("Key").SetActive(false);
    // Blue is the colour of Key's own widget, not of Lamp. Hiding the button in mid-hover must put
    // its targets back to that resting colour.
    EXPECT_EQ(lamp.GetColor(), Color::kBlue);
}

TEST_F(ToolkitControlsTest, ActivatorsCombineAndSurviveACircle) {
    // All holds when both of its objects are hidden. Any holds when one of its objects does, and
    // it lists itself, which closes the circle. An object that carries an activator counts by that
    // activator's result: All is an active object from the start, yet Y stays hidden until All's
    // condition is met.
    Show(R"({"name": "Off", "active": false}, {"name": "On"}, {"name": "X"}, {"name": "Y"},
        {"name": "All", "components": {"UIActivator": {
            "objects": ["../Off", "../On"], "whenHidden": true, "targets": ["../X"]}}},
        {"name": "Any", "components": {"UIActivator": {
            "objects": ["../All", "."], "anyOf": true, "targets": ["../Y"]}}})");
    EXPECT_FALSE(At("X").IsActive() || At("Y").IsActive());
    At("On").SetActive(false);
    Step();
    EXPECT_TRUE(At("X").IsActive() && At("Y").IsActive());
}

TEST_F(ToolkitControlsTest, DelayedNoticesQueueAndLifetimesEnd) {
    Show(R"({"name": "Delay", "components": {"UIDelayNotify": {"waitFrames": 2}}},
        {"name": "Page", "children": [{"components": {"UISelfDestory": {"LifeTime": 0}}},
                                      {"components": {"UISelfDestory": {"LifeTime": 0.1}}}]})");
    auto& delay = The<UIDelayNotify>("Delay");
    int frame = 0;
    std::vector<int> frames;
    delay.onFinished.Add(delay, [&] { frames.push_back(frame); });
    // Three requests made at once have to run one after another, not together or merged into one.
    for (int request = 0; request < 3; ++request) {
        delay.BeginInvoke();
    }
    for (; frame < 12; ++frame) {
        Step();
    }
    // The counter is read before it goes up, so 2 means the third step: two frames waited, then
    // the notice. Each queued request takes three steps in turn, giving 2, 5 and 8. The loop runs
    // on to 12 so that a fourth notice would be seen.
    EXPECT_THAT(frames, testing::ElementsAre(2, 5, 8));

    // Just one of the two children has ended by the clock. Hiding the page ends the other, and the
    // step after it lets the destruction happen.
    EXPECT_EQ(At("Page").ChildCount(), 1);
    At("Page").SetActive(false);
    Step();
    EXPECT_EQ(At("Page").ChildCount(), 0);
}

TEST_F(ToolkitControlsTest, OnlyASoundFileReplacesATexture) {
    files.Write("Bad.png", "no picture");
    files.Write("Logo.png", Image(3, 3).EncodePng());
    Show(
        R"({"name": "Bad", "components": {"UITexture": {}, "TextureReplace": {"textureName": "Bad.png"}}},
        {"name": "Logo", "components": {"UITexture": {}, "TextureReplace": {"textureName": "Logo.png"}}})");
    // Loading needs real time as well as frames, so the loop sleeps between steps. It stops as
    // soon as the texture arrives and gives up after 5000 tries, at least ten seconds, so a failed
    // load can't hang the test.
    for (int tries = 0; tries < 5000 && !The<UITexture>("Logo").MainTexture(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Step();
    }
    EXPECT_EQ(Require(The<UITexture>("Logo").MainTexture().get()).Width(), 3);
    EXPECT_EQ(The<UITexture>("Bad").MainTexture(), nullptr);
}

} // namespace Vesk::Testing
