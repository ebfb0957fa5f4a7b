/*
 * Checks which object receives which pointer, finger and key events, and in what order. Tests show
 * boxes that carry a collider, a widget and an Earwitness, then drive the mouse or fingers. Every
 * Earwitness appends to one shared record, so the order across objects can be compared as a single
 * string. Take empties that record, and tests also call it to discard events that do not matter.
 * The raycast tests skip the record and ask what lies under a point.
 */
#include "platform/widgets/events/UICamera.h"

#include "platform/base/Screen.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/events/PointerListener.h"
#include "platform/widgets/events/UIEventListener.h"
#include "support/ControlsTest.h"

namespace Vesk::Testing {

// Writes down every event that it hears.
class Earwitness : public Component, public PointerListener {
public:
    static std::string Take() { return std::exchange(heard, {}); }

    void OnHover(bool isOver) override { Note(isOver ? "hover" : "unhover"); }
    void OnPress(bool isPressed) override { Note(isPressed ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDoubleClick() override { Note("double"); }
    void OnSelect(bool isSelected) override { Note(isSelected ? "select" : "deselect"); }
    void OnDragStart() override { Note("start"); }
    void OnDrag(Vector2 delta) override { Note(fmt::format("drag{:.0f}", delta.x)); }
    void OnDragEnd() override { Note("end"); }
    void OnDragOver(SceneObject&) override { Note("over"); }
    void OnDragOut(SceneObject&) override { Note("out"); }
    void OnDrop(SceneObject& dragged) override { Note("drop" + dragged.Name()); }
    void OnScroll(float) override { Note("scroll"); }
    void OnTooltip(bool show) override { Note(show ? "tip" : "untip"); }
    void OnKey(Key) override { Note("key"); }

private:
    void Note(const std::string& event) { heard += Owner().Name() + "." + event + " "; }

    // Static, so that it joins the events of several objects and outlives a witness that is
    // destroyed.
    inline static std::string heard;
};

VESK_COMPONENT(Earwitness, Component);

class UICameraTest : public ControlsTest {
protected:
    static constexpr Vector2 kA{0, 0};
    static constexpr Vector2 kB{200, 0};
    static constexpr Vector2 kNowhere{0, 300};

    // The collider follows the widget, 100 x 100 by default, so a box at x covers x - 50 to x +
    // 50. Doubled braces are literal ones for the formatter.
    static std::string Box(std::string_view name, int x, int depth = 0) {
        return fmt::format(
            R"({{"name": "{}", "position": [{}, 0], "components": {{"Earwitness": {{}},
            "BoxCollider": {{}}, "UIWidget": {{"depth": {}, "autoResizeCollider": true}}}}}})",
            name, x, depth);
    }

    void ShowTwo() { Show(Box("A", 0) + "," + Box("B", 200)); }
};

TEST_F(UICameraTest, ClicksSelectAfterThePressAndKeysFollowTheSelection) {
    ShowTwo();
    // Disabling the witness does not silence it: B's events are still expected below.
    The<Earwitness>("B").SetEnabled(false);
    Click(kA);
    EXPECT_EQ(Earwitness::Take(), "A.hover A.press A.select A.release A.click ");
    Click(kA);
    // A second click soon after the first adds a double click, and A is not selected again.
    EXPECT_EQ(Earwitness::Take(), "A.press A.release A.click A.double ");
    Click(kB);
    EXPECT_EQ(Earwitness::Take(),
              "A.unhover B.hover B.press A.deselect B.select B.release B.click ");

    // The pointer goes back to A while B stays selected. This tells the two apart: the wheel goes
    // to the hovered object, the key to the selected one.
    MoveTo(kA);
    Earwitness::Take();
    Input::Post(WheelEvent{1});
    Tap(Key::Escape);
    StepSeconds(1.1f);
    Click(kNowhere);
    EXPECT_EQ(Earwitness::Take(), "A.scroll B.key A.tip A.untip A.unhover B.deselect ");
}

TEST_F(UICameraTest, ADragReleasesThePressedObjectAndDropsOnTheOther) {
    ShowTwo();
    // Three units are too few to begin a drag.
    Drag(kA, {3, 0}, 1);
    Earwitness::Take();
    EXPECT_FALSE(UICamera::IsDragging());
    MoveTo({20, 0});
    // The first drag event covers the whole way from the press, 20 and not 17, so nothing is lost
    // to the threshold.
    EXPECT_EQ(Earwitness::Take(), "A.start A.over A.drag20 ");
    MoveTo(kB);
    EXPECT_EQ(Earwitness::Take(), "A.drag180 A.out B.over ");
    EXPECT_TRUE(UICamera::IsDragging());
    SetButton(false);
    // The drag ends before the hover moves to B, and the drop comes last. A gets its release but
    // no click.
    EXPECT_EQ(Earwitness::Take(), "B.out A.end A.unhover B.hover A.release B.dropA ");
    EXPECT_FALSE(UICamera::IsDragging());
}

TEST_F(UICameraTest, FingersActApartAndAreListedUntilTheirRelease) {
    ShowTwo();
    SetFinger(0, kA);
    SetFinger(1, kB);
    SetFinger(2, kNowhere);
    // The fingers share one selection, so each press takes it from the one before, and the press
    // on nothing clears it. Pressing with a finger does not hover.
    EXPECT_EQ(Earwitness::Take(), "A.press A.select B.press A.deselect B.select B.deselect ");
    const auto touches = Input::Touches();
    const int first = touches[0].fingerId;
    EXPECT_FALSE(UICamera::isTouchHitUI(touches[2].fingerId));

    SetFinger(1, kB, false);
    EXPECT_EQ(Earwitness::Take(), "B.release B.click ");
    SetFinger(2, kNowhere, false);
    SetFinger(0, kNowhere);
    SetFinger(0, kNowhere, false);
    // This finger was lifted over nothing, but it had pressed A. The answer holds through the
    // frame of its release and ends with the next step.
    EXPECT_TRUE(UICamera::isTouchHitUI(first));
    EXPECT_TRUE(UICamera::isTouchHitUI(-1));
    Step();
    EXPECT_FALSE(UICamera::isTouchHitUI(-1));

    // The mouse that a finger leaves behind hovers nothing.
    SetFinger(0, kA);
    SetFinger(0, kA, false);
    Step();
    EXPECT_EQ(UICamera::HoveredObject(), nullptr);
}

TEST_F(UICameraTest, AFingerHeldStillHoversAndShowsTheTipAndItsLiftClicksUnlessANoteShowed) {
    Show(Box("A", 0) + R"(, {"name": "B", "position": [200, 0], "components": {"Earwitness": {},
        "BoxCollider": {}, "UIWidget": {"autoResizeCollider": true}, "UITooltipText": {"text": "B"}}})");
    SetFinger(0, kA);
    StepSeconds(0.3f);
    // A shift of 5 units neither starts a drag nor restarts the hold: 0.3 seconds were too short
    // above, yet another 0.3 now complete it.
    SetFinger(0, {5, 0});
    EXPECT_EQ(Earwitness::Take(), "A.press A.select ");
    EXPECT_FALSE(UICamera::IsHolding());
    StepSeconds(0.3f);
    EXPECT_EQ(Earwitness::Take(), "A.hover A.tip ");
    EXPECT_EQ(UICamera::HoveredObject(), &At("A"));
    EXPECT_TRUE(UICamera::IsHolding());
    SetFinger(0, kA, false);
    // A has a tip event but no note to show, so lifting the finger still clicks.
    EXPECT_EQ(Earwitness::Take(), "A.release A.click A.untip A.unhover ");
    EXPECT_FALSE(UICamera::IsHolding());

    SetFinger(0, kB);
    StepSeconds(0.6f);
    SetFinger(0, kB, false);
    // B carries a UITooltipText, and since its note was shown the lift brings no click.
    EXPECT_EQ(Earwitness::Take(),
              "B.press A.deselect B.select B.hover B.tip B.release B.untip B.unhover ");

    // A quick tap still clicks; a drag after the hold ends the hover and still drops.
    SetFinger(0, kA);
    SetFinger(0, kA, false);
    EXPECT_EQ(Earwitness::Take(), "A.press B.deselect A.select A.release A.click ");
    SetFinger(0, kA);
    StepSeconds(0.6f);
    Earwitness::Take();
    SetFinger(0, {30, 0});
    // Here the drag begins first, then the tip and the hover end.
    EXPECT_EQ(Earwitness::Take(), "A.start A.over A.drag30 A.untip A.unhover ");
    SetFinger(0, kB);
    SetFinger(0, kB, false);
    EXPECT_EQ(Earwitness::Take(), "A.drag170 A.out B.over B.out A.end A.release B.dropA ");

    // Holding the mouse's button still is only a press.
    MoveTo(kA);
    SetButton(true);
    StepSeconds(1);
    Earwitness::Take();
    SetButton(false);
    EXPECT_EQ(Earwitness::Take(), "A.release A.click ");
}

// Two millimetres: on a screen of unknown density 720 pixels high, taken for a phone's, 21 pixels.
TEST_F(UICameraTest, AFingerTapsAsFarOnEveryScreenAndTheInputAgrees) {
    // At 254 dots per inch a millimetre is 10 pixels, so the limit is 20: 19 taps and 21 does not.
    // At 96 it is about 7.6, so 8 is already too far.
    ShowTwo();
    for (const auto& [dpi, travel, taps] : {std::tuple{0.0f, 20.0f, true},
                                            {0.0f, 23.0f, false},
                                            {254.0f, 19.0f, true},
                                            {254.0f, 21.0f, false},
                                            {96.0f, 8.0f, false}}) {
        Screen::SetDpi(dpi);
        SetFinger(0, kA);
        SetFinger(0, {travel, 0});
        EXPECT_EQ(Input::Touches().front().isTap, taps) << dpi << " " << travel;
        EXPECT_EQ(Input::IsTap(0), taps) << dpi << " " << travel;
        // The finger returns to its start before it lifts, so the farthest travel must decide, not
        // the distance at the end.
        SetFinger(0, kA, false);
        EXPECT_EQ(Earwitness::Take().find("A.click") != std::string::npos, taps)
            << dpi << " " << travel;
        StepSeconds(1);
    }
    // The density is global state and goes back to unknown.
    Screen::SetDpi(0);
}

TEST_F(UICameraTest, HitsTheFrontmostOfWhatCanBeSeen) {
    Show(Box("Low", 0, 1) + "," + Box("High", 0, 9) + R"(, {"name": "Panel", "components": {
        "UIPanel": {"depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 40, 40]}},
        "children": [)" +
         Box("Clipped", 0, -5) + "]}");
    const auto hitAt = [](Vector2 point) {
        return UICamera::Raycast(PixelOf(point)) ? UICamera::LastHit().object->Name() : "";
    };
    // The panel's depth counts before the widget's: Clipped has -5 but sits on a panel of depth 1,
    // ahead of High with 9.
    EXPECT_EQ(hitAt({0, 0}), "Clipped");
    // The clip region reaches 20 from its centre, so at 40 Clipped is cut away and High is next.
    // At 60 every box has ended.
    EXPECT_EQ(hitAt({40, 0}), "High");
    EXPECT_EQ(hitAt({60, 0}), "");
    // What is fully transparent, by its panel or by itself, lets the hit through to Low.
    The<UIPanel>("Panel").SetAlpha(0);
    The<UIWidget>("High").SetAlpha(0);
    EXPECT_EQ(hitAt({0, 0}), "Low");
}

TEST_F(UICameraTest, AWidgetTurnedEdgeOnIsNotHit) {
    Show(Box("Back", 0, 1) + "," + Box("Front", 0, 9));
    const auto hitAt = [](Vector2 point) {
        return UICamera::Raycast(PixelOf(point)) ? UICamera::LastHit().object->Name() : "";
    };
    EXPECT_EQ(hitAt({0, 0}), "Front");
    // Turned by 90 degrees the widget has no visible width. At 60 degrees half of it remains, and
    // it is hit again.
    The<UIWidget>("Front").Owner().SetLocalEuler({0, 90, 0});
    EXPECT_EQ(hitAt({0, 0}), "Back");
    The<UIWidget>("Front").Owner().SetLocalEuler({0, 60, 0});
    EXPECT_EQ(hitAt({0, 0}), "Front");
}

TEST_F(UICameraTest, ASmallWidgetIsHitWithinItsTouchSize) {
    Show(R"({"name": "Small", "components": {"BoxCollider": {}, "UIWidget": {"width": 20,
        "height": 80, "touchSize": [60, 60], "autoResizeCollider": true}}})");
    const auto hitAt = [](Vector2 point) { return UICamera::Raycast(PixelOf(point)); };
    // Each side takes the larger of size and touch size: 60 wide, which reaches 30, and 80 high,
    // which reaches 40.
    EXPECT_TRUE(hitAt({29, 39}));
    EXPECT_FALSE(hitAt({31, 0}));
    EXPECT_FALSE(hitAt({0, 41}));
}

TEST_F(UICameraTest, HandlersMayDestroyTheirObjectOrChooseTheSelection) {
    ShowTwo();
    auto& listener = UIEventListener::On(At("A"));
    // Selecting normally follows the press, so A would take the selection back if the handler's
    // choice were not respected.
    listener.onPress.Set(listener,
                         [](SceneObject&, bool) { UICamera::SetSelectedObject(&At("B")); });
    Click(kA);
    EXPECT_EQ(UICamera::SelectedObject(), &At("B"));

    // The handler destroys the dragged object while its own event is running.
    listener.onDrag.Set(listener, [](SceneObject& object, Vector2) { object.DestroyNow(); });
    Drag(kA, kB);
    Earwitness::Take();
    SetButton(false);
    // With A gone, the release must send no end, release or drop, and B is not told of a drop
    // either.
    EXPECT_EQ(Earwitness::Take(), "");
    EXPECT_FALSE(UICamera::IsDragging());
    EXPECT_EQ(UICamera::HoveredObject(), &At("B"));
}

} // namespace Vesk::Testing
