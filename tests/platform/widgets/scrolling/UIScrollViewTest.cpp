/*
 * Drives a vertical scroll view with simulated pointer, wheel and script calls, and reads the
 * outcome from the view object's own y, its scroll bar and its two hint objects. SetUp builds the
 * same scene for each test, and the static helpers look the parts up by name. Scrolling moves the
 * view object itself, while the panel's clip offset moves the opposite way to hold the visible
 * window still. Input only posts or moves something; the stepped frames that follow carry out
 * glides and springs.
 */
#include "platform/widgets/scrolling/UIScrollView.h"

#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIWidget.h"
#include "platform/widgets/scrolling/UIPanelSpring.h"
#include "support/ControlsTest.h"

namespace Vesk::Testing {

// A view 200 high on content 1000 high, so its position runs from 0 to 800.
class UIScrollViewTest : public ControlsTest {
protected:
    void SetUp() override {
        // The clip region is 210 high with 5 of softness at each edge, which leaves 200. Content
        // hangs from its top at 100 and so reaches down to -900; Item covers -380 to -420.
        Show(R"({"name": "Top"}, {"name": "Bottom"},
            {"name": "Bar", "position": [200, 0], "components": {"BoxCollider": {},
                "UIWidget": {"width": 20, "height": 200, "autoResizeCollider": true},
                "UIScrollBar": {"foreground": ".", "direction": "TopToBottom"}}},
            {"name": "View", "components": {
                "UIPanel": {"clipping": "SoftClip", "clipRegion": [0, 0, 210, 210], "clipSoftness": [5, 5]},
                "UIScrollView": {"movement": "Vertical", "verticalScrollBar": "../Bar",
                    "verticalTipTop": "../Top", "verticalTipBottom": "../Bottom"}},
             "children": [
                {"name": "Content", "position": [0, 100], "components": {
                    "BoxCollider": {}, "UIScrollDragger": {},
                    "UIWidget": {"pivot": "Top", "height": 1000, "autoResizeCollider": true}}},
                {"name": "Item", "position": [0, -400], "components": {"UIWidget": {"height": 40}}}]})");
    }

    static UIScrollView& View() { return The<UIScrollView>("View"); }
    static UIScrollBar& Bar() { return The<UIScrollBar>("Bar"); }
    static float Y() { return At("View").LocalPosition().y; }
};

TEST_F(UIScrollViewTest, FollowsADragAndGlidesOnAfterAFlick) {
    Drag({0, -50}, {30, 50});
    EXPECT_NEAR(Y(), 100, 0.1);
    EXPECT_EQ(At("View").LocalPosition().x, 0);
    EXPECT_NEAR(View().Panel().ClipOffset().y, -100, 0.1);
    // Holding the pointer still before the release lets the drag's speed die away, so the view
    // stays at 100. The second drag is released while moving and must glide well past the 200 that
    // dragging alone would reach.
    StepSeconds(0.5f);
    SetButton(false);
    StepSeconds(1);
    EXPECT_NEAR(Y(), 100, 0.5) << "a pointer that had come to rest flicks nothing";

    Drag({0, -50}, {0, 50});
    SetButton(false);
    StepSeconds(3);
    EXPECT_GT(Y(), 400);
    EXPECT_NEAR(Bar().Value(), Y() / 800, 1e-3);
}

TEST_F(UIScrollViewTest, OvershootsItsEndOnlyWhenItSprings) {
    for (const bool springs : {true, false}) {
        View().SetDragEffect(springs ? UIScrollView::DragEffect::MomentumAndSpring
                                     : UIScrollView::DragEffect::Momentum);
        // The start is 0.7 * 800 = 560 and the drag adds 180, which makes 740. Only the momentum
        // left after the release can carry the view past its end at 800.
        View().SetDragAmount(0, 0.7f, true);
        Drag({0, -90}, {0, 90}, 3);
        SetButton(false);
        float farthest = 0;
        for (int frame = 0; frame < 100; ++frame) {
            Step();
            // The farthest point is kept because both effects come to rest at 800; just the path
            // there tells them apart.
            farthest = std::max(farthest, Y());
        }
        EXPECT_EQ(farthest > 810, springs);
        EXPECT_NEAR(Y(), 800, 0.1);
    }
}

TEST_F(UIScrollViewTest, KeepsItsBarAndHintsInStep) {
    const auto hints = [] { return std::pair(At("Top").IsActive(), At("Bottom").IsActive()); };
    EXPECT_EQ(Bar().Value(), 0);
    EXPECT_NEAR(Bar().BarSize(), 0.2, 1e-4);
    EXPECT_EQ(hints(), std::pair(false, true));

    // The bar's thumb is 0.2 * 200 = 40 long and can travel 160. Moving it by 80 is half of that,
    // so the view goes to 400.
    Drag({200, 90}, {200, 10});
    SetButton(false);
    EXPECT_NEAR(Y(), 400, 0.5);
    EXPECT_EQ(hints(), std::pair(true, true));

    MoveTo({0, 0});
    Input::Post(WheelEvent{-20});
    StepSeconds(1);
    EXPECT_NEAR(Y(), 800, 0.1);
    EXPECT_EQ(hints(), std::pair(true, false));

    // Item reaches down to -420 and would keep the content taller than the view, however short
    // Content becomes.
    At("View/Item").DestroyNow();
    The<UIWidget>("View/Content").SetHeight(50);
    View().UpdatePosition();
    EXPECT_NEAR(Y(), 0, 0.1);
    EXPECT_EQ(Bar().BarSize(), 1);
    EXPECT_EQ(hints(), std::pair(false, false));
}

TEST_F(UIScrollViewTest, SpringsJustFarEnoughToShowATarget) {
    const auto reveal = [&](float amount, std::string_view target) {
        View().SetDragAmount(0, amount, true);
        View().DragToMakeVisible(At(target), 20);
        StepSeconds(1);
        return Y();
    };
    // At 0 the view shows 100 down to -100, so Item's lower edge at -420 must rise by 320. Coming
    // from 800, its upper edge at -380 has to end at 100, which gives 480. At 400 Item is already
    // in sight and nothing moves. Content is taller than the view, so its top is what gets shown.
    EXPECT_NEAR(reveal(0, "View/Item"), 320, 0.1);
    EXPECT_NEAR(reveal(1, "View/Item"), 480, 0.1);
    EXPECT_NEAR(reveal(0.5f, "View/Item"), 400, 0.1);
    EXPECT_NEAR(reveal(0.5f, "View/Content"), 0, 0.1);
}

TEST_F(UIScrollViewTest, ASpringBegunDuringAGlideTakesOver) {
    // The spring is begun from inside the glide's own callback. Ending at 7 shows that no leftover
    // momentum pushes the view on.
    View().onMomentumMove.Set(View(), [] { UIPanelSpring::Begin(At("View"), {0, 7, 0}, 13); });
    Drag({0, -50}, {0, 50});
    SetButton(false);
    StepSeconds(2);
    EXPECT_NEAR(Y(), 7, 1e-3);
}

} // namespace Vesk::Testing
