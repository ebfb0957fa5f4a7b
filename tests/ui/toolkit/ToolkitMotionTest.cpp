/*
 * Checks components that place, size, fade, slide or scroll things, by comparing geometry and
 * alpha with values worked out by hand. The screen is 720 high and the root's origin is its
 * centre, so a width of 1280 runs from x -640 to 640. Tests of timed motion stop partway as well
 * as at the end, since the end alone wouldn't show how it was reached. Some effects are started by
 * hiding and showing an object, others by the pointer, a sent message or a jump of the clock.
 */
#include "platform/base/Clock.h"
#include "platform/base/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderListeners.h"
#include "platform/render/materials/Material.h"
#include "platform/render/renderers/Renderer.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/sprites/UITexture.h"
#include "support/ControlsTest.h"
#include "support/LogCapture.h"
#include "support/Near.h"
#include "ui/toolkit/scrolling/ScrollHelpers.h"
#include "ui/toolkit/tweens/MUIPlayTween.h"

namespace Vesk::Testing {

using ToolkitMotionTest = ControlsTest;

TEST_F(ToolkitMotionTest, FittersFollowTheScreen) {
    // Half fills the right half of the screen, 200 high, and is itself anchored. Corner and Zoom
    // measure it, so they depend on a widget that has to follow the screen first.
    Show(R"({"name": "Half", "components": {"UIWidget": {"height": 200,
            "leftAnchor": {"relative": 0.5}, "rightAnchor": {"relative": 1}}}},
        {"name": "Corner", "components": {"UIWidget": {"width": 40, "height": 20}, "UIBoundsAnchor": {
            "container": "../Half", "side": "TopRight", "boundsPivot": "TopRight"}}},
        {"name": "Foot", "components": {"UIWidget": {}, "UIBoundsAnchor": {
            "side": "BottomRight", "relativeOffset": [-0.25, 0], "pixelOffset": [0.5, 11.5]}}},
        {"name": "Cover", "components": {"UIWidget": {"pivot": "TopLeft"},
                                         "UIResizedSnap": {"container": ".."}}},
        {"name": "Zoom", "components": {"UIWidget": {"height": 50},
                                        "UIScaledSnap": {"container": "../Half"}}},
        {"name": "Mark", "components": {"UIWidget": {},
                                        "QzMark": {"index": 2, "maxIndex": 4, "offset": 10}}},
        {"name": "Rail", "position": [99.5, 0], "components": {"UIWidget": {}, "QzRightAlign": {}}})");
    // The second width shows that the fitters follow a later change and don't just fit once. Two
    // steps leave room for those that measure Half after it has moved.
    for (const int width : {1280, 960}) {
        Screen::SetResolution(width, 720, false);
        Step(2);
        const auto edge = static_cast<float>(width) / 2;
        // The top right corner of Half is at (edge, 100). Corner hangs from it by its own top
        // right corner, so its centre is 20 further left and 10 lower.
        EXPECT_THAT(At("Corner").LocalPosition(), Near({edge - 20, 90, 0}));
        // A quarter of the full width is half of edge. The pixel offset then gives 320.5 and
        // -348.5 at a width of 1280, and the result must be the whole numbers 320 and -348.
        EXPECT_THAT(At("Foot").LocalPosition(), Near({edge / 2, -348, 0}));
        EXPECT_THAT(At("Cover").LocalPosition(), Near({-edge, 360, 0}));
        EXPECT_EQ(The<UIWidget>("Cover").LocalSize(), Vector2(width, 720));
        // UIScaledSnap stretches by scale and leaves the widget's size alone: 200 over its height
        // of 50 gives 4, and for 1280 the width gives 640 over 100, or 6.4.
        EXPECT_THAT(At("Zoom").LocalScale(), Near({edge / 100, 4, 1}));
        EXPECT_THAT(At("Zoom").LocalPosition(), Near({edge / 2, 0, 0}));
        EXPECT_THAT(At("Mark").LocalPosition(), Near({edge / 2 + 5, 0, 0}));
        // The distance from the rail to the right edge, cut to a whole number: 640 less 99.5 is
        // 540.5, so the width is 540.
        EXPECT_EQ(The<UIWidget>("Rail").Width(), width / 2 - 100);
    }
}

TEST_F(ToolkitMotionTest, SizesFollowARatioAndAGrid) {
    Show(R"({"name": "Wide", "components": {"UIWidget": {"width": 301}}},
        {"name": "Swell", "components": {"UIWidget": {}, "ChangeWidthByRatio": {"target": "../Wide"}}},
        {"name": "Grid", "children": [{}, {}, {}, {}, {}, {}], "components": {
            "UIWidget": {"width": 120, "height": 90}, "LuaGridBkimg": {},
            "UIGrid": {"cellWidth": 100, "cellHeight": 80, "maxPerLine": 4}}})");
    // The background is made for one cell with a margin: 120 by 90 around 100 by 80. Six children
    // at four to a line add three columns and one row, so 120 + 300 and 90 + 80.
    EXPECT_EQ(The<UIWidget>("Grid").LocalSize(), Vector2(420, 170));
    // The width is greatest at the middle ratio and the same at both ends, where it keeps 36 and
    // doesn't vanish. The odd 301 of the target comes out as 300.
    for (const auto& [ratio, width] : {std::pair(0.0f, 36), {0.5f, 300}, {1.0f, 36}}) {
        At("Swell").Send("SetRatio", ratio);
        EXPECT_EQ(The<UIWidget>("Swell").Width(), width);
    }
}

// A mask measures its rect when the rect has moved from where it was last measured, the origin at
// first, and then shows its panel again, which replays the panel's Visible tweens.
TEST_F(ToolkitMotionTest, AScreenMaskMeasuresARectThatMovedAndShowsItsPanelAgain) {
    files.Write("BuiltIn/Cut.material.json", R"({"shader": "UI/Image"})");
    Show(R"({"name": "Pane", "components": {"UIPanel": {}}, "children": [
        {"name": "Mask", "components": {"LuaScreenMask": {"uiRect": "."},
            "UITexture": {"material": "Cut", "width": 640, "height": 180}}},
        {"name": "Fade", "components": {"UIWidget": {},
            "LuaTweenAlpha": {"style": "Visible", "from": 0, "to": 1, "duration": 10}}}]})");
    Material& material = *The<UITexture>("Pane/Mask").GetMaterial();
    // A value the mask would not compute itself, so that any write to the property shows.
    material.SetFloat("_MaskX0", 0.7f);
    // Half of the ten second fade. Replaying it later must throw alpha back from here to nearly 0,
    // which is how the test notices that the panel was shown again.
    StepSeconds(5);
    EXPECT_EQ(material.GetFloat("_MaskX0"), 0.7f) << "a rect at the origin is never measured";
    const float faded = The<UIWidget>("Pane/Fade").Alpha();
    EXPECT_GT(faded, 0.4f);

    At("Pane/Mask").SetLocalPosition({320, 0, 0});
    Step();
    // The rect now runs from x 0 to 640 and from y -90 to 90. As parts of a 1280 by 720 screen
    // that is 0.5 to 1 across and 0.375 to 0.625 up.
    EXPECT_NEAR(material.GetFloat("_MaskX0"), 0.5f, 1e-4f);
    EXPECT_NEAR(material.GetFloat("_MaskY2"), 0.625f, 1e-4f);
    EXPECT_NEAR(material.GetFloat("_MaskX2"), 1, 1e-4f);
    EXPECT_LT(The<UIWidget>("Pane/Fade").Alpha(), 0.1f) << "the panel was shown again";

    // The rect keeps its centre and gets narrower. Measured again, its right edge would be at
    // 0.875, so a value that stays 1 proves that a change of size alone is not picked up.
    The<UITexture>("Pane/Mask").SetWidth(320);
    StepSeconds(1);
    EXPECT_NEAR(material.GetFloat("_MaskX2"), 1, 1e-4f) << "a rect that grows in place is not";
    // One second into the replayed fade. If the panel were shown again at each step, alpha would
    // be held near 0.
    EXPECT_GT(The<UIWidget>("Pane/Fade").Alpha(), 0.05f);
}

// An own renderer is given the rectangle whenever it is about to be drawn, zeros until measured.
TEST_F(ToolkitMotionTest, AScreenMaskOnARendererHandsOnAtEachDraw) {
    files.Write("BuiltIn/Cut.material.json", R"({"shader": "UI/Image"})");
    Show(R"({"name": "Rect", "components": {"UIWidget": {"width": 640, "height": 180}}},
        {"name": "Quad", "components": {"MeshRenderer": {"materials": ["Cut"]},
                                        "LuaScreenMask": {"uiRect": "../Rect"}}})");
    Material& material = *The<Renderer>("Quad").GetMaterial();
    Camera& camera = The<Camera>("Camera");
    // Tells the listeners on Quad that a draw is coming without drawing anything, so the test
    // needs no graphics.
    const auto draw = [&] {
        At("Quad").Dispatch<AboutToDrawListener>(
            [&](AboutToDrawListener& listener) { listener.OnAboutToDraw(camera); });
    };
    for (const float shift : {0.0f, 320.0f}) {
        At("Rect").SetLocalPosition({shift, 0, 0});
        Step();
        // Written after the step, so the expected value can come only from the draw notice. At
        // shift 0 the rect is still at the origin and unmeasured, which gives 0; at 320 its right
        // edge meets the screen's, which gives 1.
        material.SetFloat("_MaskX2", 0.3f);
        draw();
        EXPECT_NEAR(material.GetFloat("_MaskX2"), shift == 0 ? 0 : 1, 1e-4f) << shift;
    }
}

TEST_F(ToolkitMotionTest, SlideInsReplayAtEachShowWithTheirFollowers) {
    // Mate has no tween of its own and is moved and faded through Lead's mTweens. Pinned is placed
    // by an anchor, so its slide has to end where the anchor puts it and not at its stored
    // position.
    Show(R"({"name": "Page", "children": [
        {"name": "Lead", "position": [50, 20], "components": {"UIWidget": {},
            "LuaTweenAlpha": {"style": "Visible", "from": 0, "mTweens": ["../Mate"]},
            "LuaTweenPosition": {"style": "Visible", "offset": [0, -100], "mTweens": ["../Mate"]}}},
        {"name": "Mate", "position": [7, 0], "components": {"UIWidget": {}}},
        {"name": "Pinned", "components": {"UIAnchor": {"side": "Top"},
            "LuaTweenPosition": {"style": "Visible", "offset": [0, 100]}}},
        {"name": "Spin", "components": {"TweenRotation360": {"style": "Visible", "to": [0, 0, 360]}}}]})");
    // The second round must give the same numbers. A slide that took its goal from wherever the
    // object happened to be would drift from one show to the next.
    for (int show = 0; show < 2; ++show) {
        StepSeconds(0.48f);
        // About halfway, half of the offset is left: Lead goes from -80 to 20 and is near -30.
        // Mate applies the same offset to its own place and is near -50, and Pinned comes down
        // from 460 to 360.
        EXPECT_THAT(At("Page/Lead").LocalPosition(), Near({50, -30, 0}, 3));
        EXPECT_THAT(At("Page/Mate").LocalPosition(), Near({7, -50, 0}, 3));
        EXPECT_THAT(At("Page/Pinned").LocalPosition(), Near({0, 410, 0}, 3));
        EXPECT_NEAR(The<UIWidget>("Page/Mate").Alpha(), 0.5f, 0.03f);
        // A turn from 0 to 360 degrees ends in the orientation it began with, so only the angle on
        // the way shows that it turned at all.
        EXPECT_NEAR(At("Page/Spin").LocalEuler().z, 180, 10);
        StepSeconds(0.6f);
        EXPECT_THAT(At("Page/Mate").LocalPosition(), Near({7, 0, 0}));
        EXPECT_THAT(At("Page/Pinned").LocalPosition(), Near({0, 360, 0}));
        At("Page").SetActive(false);
        At("Page").SetActive(true);
    }
}

TEST_F(ToolkitMotionTest, AHoverFadeEndsOnItsGoalHoweverLongTheFrame) {
    Show(R"({"name": "Bar", "position": [200, 0], "components": {"BoxCollider": {},
        "UIWidget": {"color": [1, 1, 1, 0.2], "autoResizeCollider": true},
        "VeskEaseInOut": {"duration": 0.1, "delay": 0.5}}})");
    const auto& bar = The<UIWidget>("Bar");
    MoveTo({200, 0});
    // One fifth of the 0.1 second fade has passed, eased by a sine over a quarter turn: sin(pi /
    // 10) is about 0.309, so alpha is 0.2 + 0.247 + 0.004. The 0.004 is added on top of the eased
    // value and is still there at the end.
    EXPECT_NEAR(bar.Alpha(), 0.2f + 0.8f * std::sin(Math::kPi / 10) + 0.004f, 1e-4f);
    // The jump goes well past the end of the fade in a single frame. A sine that was not stopped
    // at a quarter turn would come down again, so alpha has to be held at its goal.
    Clock::Skip(0.2);
    Step();
    EXPECT_GE(bar.Alpha(), 1);

    MoveTo({-200, 0});
    // The delay of 0.5 seconds applies on leaving: after 0.4 the bar is still full. The next jump
    // passes both the delay and the whole fade.
    StepSeconds(0.4f);
    EXPECT_GE(bar.Alpha(), 1);
    Clock::Skip(0.2);
    Step();
    // The bar fades to nothing but the added 0.004, not back to the 0.2 it started with.
    EXPECT_FLOAT_EQ(bar.Alpha(), 0.004f);
}

TEST_F(ToolkitMotionTest, AnAccordionKeepsOneFoldOpen) {
    // Head opens Body, which starts inactive and hangs from Head's lower edge. When the tween has
    // finished, Note is sent BtnHide, which ties the message to the end of the fade.
    files.Write("BuiltIn/Row.json", R"({"children": [
        {"name": "Head", "components": {"BoxCollider": {},
            "UIWidget": {"height": 20, "autoResizeCollider": true},
            "MUIPlayTween": {"tweenTarget": "../Body", "ifDisabledOnPlay": "Activate",
                             "eventReceiver": "../Note", "callWhenFinished": "BtnHide"}}},
        {"name": "Note", "components": {"ToggleBtn": {}}},
        {"name": "Body", "active": false, "position": [0, -10], "components": {
            "UIWidget": {"pivot": "Top"}, "AlphaTween": {"duration": 0.1}, "MUIPlayTween": {}}}]})");
    Show(R"({"name": "Table", "components": {"UITable": {"columns": 1}}, "children": [
        {"name": "A", "template": "Row"}, {"name": "B", "template": "Row"},
        {"name": "Gone", "template": "Row"}]})");
    // A row without its body has to be passed over when other rows open and close. DestroyNow
    // removes it before the first click.
    At("Table/Gone/Body").DestroyNow();
    Click("Table/A/Head");
    // The table has already been laid out anew: the head of 20 and the body of 100 push B's top to
    // -120, and B's origin is the centre of its head, 10 lower.
    EXPECT_NEAR(PointOf("Table/B").y, -130, 1e-3f);
    StepSeconds(0.2f);
    EXPECT_FALSE(At("Table/A/Note").IsActive());

    Click("Table/B/Head");
    EXPECT_FALSE(At("Table/A/Body").IsActive());
    EXPECT_TRUE(At("Table/B/Body").IsActive());
    EXPECT_TRUE(At("Table/Gone/Head").IsActive());
    // With A closed again only its head of 20 is left above B, so B's origin comes back up to -30.
    EXPECT_NEAR(PointOf("Table/B").y, -30, 1e-3f);
}

TEST_F(ToolkitMotionTest, ATriggerPlaysOnItsOwnEventsAlone) {
    // Its direction after the pointer enters, presses, releases and leaves.
    const std::pair<const char*, const char*> cases[] = {{"Hover", "+++-"},
                                                         {"HoverBegins", "++++"},
                                                         {"Press", "-+--"},
                                                         {"PressBegins", "-+++"},
                                                         {"DoubleClick", "----"}};
    // The tween is in group 1 and the MUIPlayTween names no group, so Play finds nothing to run.
    // It must then count as finished at once and hide the object, or disableWhenFinished would
    // wait for ever.
    std::string objects = R"({"name": "Idle", "components": {"AlphaTween": {"group": 1},
        "MUIPlayTween": {"disableWhenFinished": "AfterForward"}}})";
    for (const auto& [trigger, expected] : cases) {
        // The boxes lie on the same spot and start hidden; the loop below shows one at a time so
        // that it alone meets the pointer. Doubled braces are how fmt writes a single one.
        objects += fmt::format(
            R"(, {{"name": "{0}", "active": false, "position": [200, 0], "components": {{
            "BoxCollider": {{"size": [50, 50, 1]}}, "UIWidget": {{}}, "MUIPlayTween": {{"trigger": "{0}"}}}}}})",
            trigger);
    }
    Show(objects);
    The<MUIPlayTween>("Idle").Play(true);
    EXPECT_FALSE(At("Idle").IsActive()) << "no tween of its group to wait for";

    for (const auto& [trigger, expected] : cases) {
        const MUIPlayTween& box = The<MUIPlayTween>(trigger);
        std::string seen;
        // The direction is noted after each of the four pointer events, even if the event started
        // nothing, so a sign that stays the same shows the event was ignored. A single click
        // leaves DoubleClick at minus throughout.
        const auto note = [&] { seen += box.playState ? '+' : '-'; };
        At(trigger).SetActive(true);
        MoveTo({200, 0});
        note();
        SetButton(true);
        note();
        SetButton(false);
        note();
        MoveTo({-200, 0});
        note();
        EXPECT_EQ(seen, expected) << trigger;
        At(trigger).SetActive(false);
        StepSeconds(0.5f);
    }
}

TEST_F(ToolkitMotionTest, ArrowsShowWhereThereIsMoreAndTheWheelIsHandedOn) {
    // The content is 600 wide and starts at the left edge of a view 200 wide, so 400 of it lies
    // beyond the right edge at first.
    Show(R"({"name": "Left"}, {"name": "Right"},
        {"name": "Strip", "components": {"MUIScrollBar": {"scrollView": "../View"}}},
        {"name": "View", "components": {"UIScrollView": {"movement": "Horizontal"},
            "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 200, 100], "clipSoftness": [0, 0]},
            "UIScroolViewExtend": {"leftArrBtn": "../Left", "rightArrBtn": "../Right"}},
         "children": [{"position": [-100, 0], "components": {"UIWidget": {"width": 600, "pivot": "Left"}}}]})");
    // Time for a scroll to settle and for the arrows to be brought up to date before they are
    // read.
    const auto arrows = [this] {
        StepSeconds(0.6f);
        return std::string(At("Left").IsActive() ? "<" : "") + (At("Right").IsActive() ? ">" : "");
    };
    EXPECT_EQ(arrows(), ">");
    // A click on the arrow goes part of the way, so there is content on both sides. The wheel is
    // then turned over the bar, which hands it to its scroll view and takes that to the end.
    UICamera::SendClick(At("Right"));
    EXPECT_EQ(arrows(), "<>");
    The<MUIScrollBar>("Strip").OnScroll(50);
    EXPECT_EQ(arrows(), "<");
}

TEST_F(ToolkitMotionTest, StepButtonsMoveABarUnlessItsContentFits) {
    Show(R"({"name": "Bar", "components": {"UIScrollBar": {"value": 0.9, "barSize": 0.5},
            "ArrowUIScrollBar": {"upArrow": "Up", "downArrow": "Down", "Steps": 5}},
        "children": [{"name": "Up", "components": {"UIButton": {}}},
                     {"name": "Down", "components": {"UIButton": {}}}]})");
    auto& bar = The<UIScrollBar>("Bar");
    // Down is held at 1, as 0.9 and a step of 0.25 would pass it, so Up comes to 0.75. Without
    // that limit the two clicks would cancel out and leave 0.9.
    UICamera::SendClick(At("Bar/Down"));
    UICamera::SendClick(At("Bar/Up"));
    EXPECT_EQ(bar.Value(), 0.75f);
    // A bar of size 1 means that all the content fits, so the buttons must leave the value alone.
    bar.SetBarSize(1);
    UICamera::SendClick(At("Bar/Up"));
    EXPECT_EQ(bar.Value(), 0.75f);
}

TEST_F(ToolkitMotionTest, ContentShiftsOnlyAsFarAsItsEnds) {
    Show(R"({"name": "View", "components": {"UIPanel": {}, "UIScrollView": {}}, "children": [
        {"name": "Content", "position": [-90, 0],
         "components": {"UIWidget": {"width": 500}, "ViewContentMove": {"speed": 0.25}}}]})");
    // The content starts as far left as it may go, so the first MoveLeft changes nothing.
    // MoveRight takes it to 0 and the last MoveLeft brings it back to the same limit.
    for (const auto& [move, x] :
         {std::pair("MoveLeft", -90.0f), {"MoveRight", 0.0f}, {"MoveLeft", -90.0f}}) {
        At("View/Content").Send(move);
        EXPECT_THAT(At("View/Content").LocalPosition(), Near({x, 0, 0}));
    }
}

TEST_F(ToolkitMotionTest, UnsetReferencesAreReportedOrHarmless) {
    std::string objects =
        R"({"name": "Last", "components": {"UISelfDeactive": {"LifeTime": 0.05}}})";
    // Each component is put on an object of its own name with no field set, so a fault points to
    // its component by path.
    for (const char* name :
         {"UIParticle",       "UIModel",          "VUIRenderQueue",     "UIBetterGrid",
          "UIList",           "UIBoundsAnchor",   "UIResizedSnap",      "UIScaledSnap",
          "QzMark",           "QzRightAlign",     "LuaTweenAlpha",      "LuaTweenPosition",
          "VeskEaseInOut",    "LuaScreenMask",    "LuaGridBkimg",       "UIScroolViewExtend",
          "ArrowUIScrollBar", "MUIScrollBar",     "NUIToggleUpDown",    "UIToggleEx",
          "UIActivator",      "UIButtonColorExt", "TextureReplace",     "UIEmoticonList",
          "MUIPlayTween",     "dragTextList",     "VUIRoleModelManager"}) {
        objects += fmt::format(R"(, {{"name": "{0}", "components": {{"{0}": {{}}}}}})", name);
    }
    Show(objects);
    // Several frames, because some components look for their references only once they start or
    // update.
    Step(5);
    EXPECT_TRUE(TakeWarning("************** null"));
    EXPECT_TRUE(TakeWarning("LuaGridBkimg UIGrid or UIWidget is null....."));
    EXPECT_TRUE(TakeWarning("have not found Component UIScrollBar..."));
    EXPECT_TRUE(TakeWarning("Root/UIButtonColorExt has nothing for UIButtonColor to color"));
    EXPECT_TRUE(TakeError("VeskEaseInOut can't find Component UIWidget..."));
    EXPECT_TRUE(TakeError("LuaScreenMask Start uiRect is null"));
    // Its 0.05 seconds run out within the five steps, so updates went on in a scene full of
    // components with nothing to work on.
    EXPECT_FALSE(At("Last").IsActive());
}

} // namespace Vesk::Testing
