/*
 * Drives the example's Gallery level the way a user would, with clicks, drags, keys and typed
 * text, and reads the outcome from the widgets by their paths. SetUp opens the level at a given
 * screen size and lets it settle; a test then picks a tab if it needs one, acts, and waits for
 * animations before it checks. The wide fixture repeats only the page fitting at another shape.
 * Paths, offsets and waiting times are tied to the level's layout, so a change there has to be
 * followed here.
 */
#include "platform/widgets/controls/UIButton.h"
#include "platform/widgets/controls/UIPopupList.h"
#include "platform/widgets/controls/UISlider.h"
#include "platform/widgets/controls/UIToggle.h"
#include "platform/widgets/core/UIPanel.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/core/UITools.h"
#include "platform/widgets/events/UICamera.h"
#include "platform/widgets/scrolling/UICenterOnChild.h"
#include "platform/widgets/sprites/UISprite.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/UIInputField.h"
#include "support/AllocationCounter.h"
#include "support/ControlsTest.h"

namespace Vesk::Testing {

// At 4:3, where a unit is not a pixel and room is tightest.
class GalleryTest : public ControlsTest {
protected:
    void SetUp() override { Open(1024, 768); }

    // The options are filled in before the first step, which runs the level with them.
    void Open(int width, int height) {
        options.app = VESK_EXAMPLE_APP;
        options.level = "Gallery";
        options.width = width;
        options.height = height;
        StepSeconds(0.3f);
    }

    // Shows each page by its tab, and expects it alone on the screen, and within it.
    void ExpectPagesFit(std::initializer_list<std::string> pages) {
        for (const std::string& page : pages) {
            Click("Tabs/" + page);
            StepSeconds(0.3f);
            for (const std::string& other : pages) {
                EXPECT_EQ(At(other).IsActive(), other == page) << other;
            }
            const Bounds bounds = UITools::RelativeBounds(At(page), At(page));
            // This box is centred on zero and measured in the root's units, so the check relies on
            // each page having its origin in the middle of the screen. The depth of 1 allows for
            // half a unit either way.
            const Bounds screen = Bounds::FromSize({}, {UIRoot::First()->ActiveSize(), 1});
            EXPECT_TRUE(screen.Contains(bounds.Min())) << page;
            EXPECT_TRUE(screen.Contains(bounds.Max())) << page;
        }
    }

    // Gives a reference to the label's own text, so each call sees the latest lines.
    static const std::string& Chat() { return The<UILabel>("Controls/Chat/Log/Label").Text(); }
};

TEST_F(GalleryTest, TabsSwitchBetweenPagesThatFitTheScreen) {
    ExpectPagesFit({"Text", "Controls", "Extensions"});
}

// At 16:9, the shape of most screens.
class WideGalleryTest : public GalleryTest {
protected:
    void SetUp() override { Open(1280, 720); }
};

TEST_F(WideGalleryTest, TabsSwitchBetweenPagesThatFitTheScreen) {
    ExpectPagesFit({"Text", "Controls", "Extensions"});
}

TEST_F(GalleryTest, ArrowsScrollTheExtensionsPage) {
    Click("Tabs/Extensions");
    StepSeconds(1);
    // Left and right arrow, read anew at each call: an arrow is hidden when there is nothing
    // further on its side.
    const auto arrows = [] {
        return std::pair(At("Extensions/Models/Left").IsActive(),
                         At("Extensions/Models/Right").IsActive());
    };
    EXPECT_EQ(arrows(), std::pair(false, true));
    // Four moves reach the last model, with time after each for the scroll to finish before the
    // next click.
    for (int click = 0; click < 4; ++click) {
        Click("Extensions/Models/Right");
        StepSeconds(0.5f);
    }
    EXPECT_EQ(arrows(), std::pair(true, false));

    const float top = PointOf("Extensions/Board/View/Grid").y;
    EXPECT_FALSE(At("Extensions/Board/View/Grid/Note8").IsActive());
    Click("Extensions/Board/Down");
    // Screen y grows upwards, so scrolling down raises the grid.
    EXPECT_GT(PointOf("Extensions/Board/View/Grid").y, top + 10);
    // Note8 stays inactive while it is out of view, and dragging the content up by 260 brings it
    // in.
    Drag(PointOf("Extensions/Board/View"), PointOf("Extensions/Board/View") + Vector2(0, 260), 20);
    EXPECT_TRUE(At("Extensions/Board/View/Grid/Note8").IsActive());
}

TEST_F(GalleryTest, AButtonShowsItsStateAndKeepsWhatOthersGiveIt) {
    auto& sprite = The<UISprite>("Controls/Choices/Greet");
    MoveTo(PointOf("Controls/Choices/Greet"));
    EXPECT_EQ(sprite.SpriteName(), "ButtonHover");
    // Long enough for the tooltip to wait out its delay and fade in fully; pressing the button
    // then hides it.
    StepSeconds(1.5f);
    EXPECT_EQ(The<UIPanel>("Tooltip").Alpha(), 1);

    SetButton(true);
    StepSeconds(0.2f);
    EXPECT_EQ(sprite.SpriteName(), "ButtonPressed");
    EXPECT_LT(sprite.GetColor().r, 1);
    EXPECT_EQ(The<UIPanel>("Tooltip").Alpha(), 0);
    SetButton(false);
    EXPECT_THAT(Chat(), testing::EndsWith("Welcome to the village! :)"));

    // The sprite and colour are changed while the pointer is still on the button. Leaving it must
    // not put back the look that the button had before the hover.
    sprite.SetSpriteName("ButtonRed");
    sprite.SetColor(Color::kGreen);
    MoveTo({0, 350});
    StepSeconds(0.2f);
    EXPECT_EQ(sprite.SpriteName(), "ButtonRed");
    EXPECT_EQ(sprite.GetColor(), Color::kGreen);
}

TEST_F(GalleryTest, ALockedButtonTakesNoClicksUntilUnlocked) {
    auto& locked = The<UIButton>("Controls/Choices/Locked");
    int clicks = 0;
    locked.onClick.Add(locked, [&] { ++clicks; });
    Click("Controls/Choices/Locked");
    EXPECT_EQ(The<UISprite>("Controls/Choices/Locked").SpriteName(), "ButtonDisabled");
    Click("Controls/Choices/Unlock");
    EXPECT_EQ(The<UISprite>("Controls/Choices/Locked").SpriteName(), "Button");
    Click("Controls/Choices/Locked");
    // The handler was there for both clicks, so the one made while locked must have been dropped,
    // not kept for later.
    EXPECT_EQ(clicks, 1);
}

TEST_F(GalleryTest, ARadioGroupKeepsExactlyOneOn) {
    auto& easy = The<UIToggle>("Controls/Choices/Easy");
    auto& hard = The<UIToggle>("Controls/Choices/Hard");
    std::string changes;
    for (UIToggle* toggle : {&easy, &hard}) {
        toggle->onChange.Add(*toggle, [&] { changes += UIToggle::Current()->Owner().Name(); });
    }
    Click("Controls/Choices/Hard");
    Click("Controls/Choices/Hard");
    StepSeconds(0.2f);
    // Easy starts on. The first click reports Easy going off and then Hard coming on; the second
    // changes nothing, as the option that is on cannot be clicked off.
    EXPECT_EQ(changes, "EasyHard");
    EXPECT_TRUE(hard.Value());
    EXPECT_EQ(easy.ActiveSprite()->Alpha(), 0);
    EXPECT_EQ(hard.ActiveSprite()->Alpha(), 1);
}

TEST_F(GalleryTest, SlidersDriveBarsAndSnapToSteps) {
    const Vector2 middle = PointOf("Controls/Values/Slider");
    // Going 59 to the left of the middle takes the value from 0.5 to 0.25. The 100 upwards leaves
    // the track but must not end the drag or move the thumb.
    Drag(middle, middle + Vector2(-59, 100));
    SetButton(false);
    EXPECT_NEAR(The<UIWidget>("Controls/Values/Bar/Fill").DrawRegion().right, 0.25, 0.01);
    EXPECT_NEAR(The<UISprite>("Controls/Values/Dial/Fill").FillAmount(), 0.25, 0.01);
    EXPECT_EQ(At("Controls/Values/Slider/Thumb").LocalPosition().x, -59);

    auto& steps = The<UISlider>("Controls/Values/Steps");
    // The steps are 0.25 apart: the click snaps to 0.75, and one key press goes back to 0.5.
    Click(PointOf("Controls/Values/Steps") + Vector2(50, 0));
    EXPECT_EQ(steps.Value(), 0.75f);
    Tap(Key::Left);
    EXPECT_EQ(steps.Value(), 0.5f);
    // Comparisons with NaN are false, so it can slip through a plain clamp; here it has to become
    // 0.
    steps.SetValue(std::nanf(""));
    EXPECT_EQ(steps.Value(), 0);
}

TEST_F(GalleryTest, TheDropDownIsWorkedByPointerAndKeys) {
    auto& list = The<UIPopupList>("Controls/Choices/Travel");
    const Vector2 button = PointOf("Controls/Choices/Travel");
    Click(button);
    // The open list hangs below its button, and 75 further down is the entry for the old mill.
    Click(button + Vector2(0, -75));
    EXPECT_EQ(The<UILabel>("Controls/Choices/Travel/Label").Text(), "Old mill");
    EXPECT_FALSE(list.IsOpen());

    // The list still has the focus after the click: Return opens it, Down moves to the next entry
    // and Return picks that.
    for (const Key key : {Key::Return, Key::Down, Key::Return}) {
        Tap(key);
    }
    EXPECT_EQ(list.Value(), "北方森林");
    EXPECT_FALSE(list.IsOpen());

    Click(button);
    EXPECT_TRUE(list.IsOpen());
    Click(Vector2(0, 350));
    EXPECT_FALSE(list.IsOpen());
}

TEST_F(GalleryTest, KeysMoveBetweenControls) {
    Click("Controls/Choices/Easy");
    Tap(Key::Right);
    Tap(Key::Return);
    EXPECT_TRUE(The<UIToggle>("Controls/Choices/Hard").Value());
    Tap(Key::Up);
    // A control reached by keys counts as the hovered one, just as if the pointer were on it.
    EXPECT_EQ(UICamera::HoveredObject(), &At("Controls/Choices/Music"));

    Click("Controls/Values/Name");
    Tap(Key::Tab);
    Type("secret");
    EXPECT_EQ(The<UIInputField>("Controls/Values/Password").Value(), "secret");
}

TEST_F(GalleryTest, TypedTextGoesToTheChat) {
    Click("Controls/Chat/Field");
    Type("你好 hello");
    Tap(Key::Return);
    EXPECT_THAT(Chat(), testing::EndsWith("\n你好 hello"));
    EXPECT_EQ(The<UIInputField>("Controls/Chat/Field").Value(), "");
}

TEST_F(GalleryTest, TheListSpringsBackAndTheWheelSnaps) {
    const Vector2 rest = PointOf("Controls/Bag/List");
    Drag(rest, rest - Vector2(0, 100));
    // While held, the list follows beyond its end; the spring acts only after the release.
    EXPECT_LT(PointOf("Controls/Bag/List").y, rest.y - 40);
    SetButton(false);
    StepSeconds(1.5f);
    EXPECT_NEAR(PointOf("Controls/Bag/List").y, rest.y, 0.1);

    const Vector2 middle = PointOf("Controls/Skills/Area");
    Drag(middle, middle - Vector2(30, 0), 3);
    SetButton(false);
    StepSeconds(1.5f);
    const SceneObject* centered =
        The<UICenterOnChild>("Controls/Skills/Wheel/Grid").CenteredObject();
    EXPECT_GT(centered->SiblingIndex(), 2);
    // A wheel that stopped between two items would miss the middle by far more than 0.1.
    EXPECT_NEAR(PointOf("Controls/Skills/Wheel/Grid/" + centered->Name()).x, middle.x, 0.1);
}

TEST_F(GalleryTest, ASteadyFrameAllocatesNothing) {
    // A focused field is the busier case, and the wait lets its one-time work finish before
    // counting starts.
    Click("Controls/Values/Name");
    StepSeconds(1.5f);
    const AllocationCounter allocations;
    StepSeconds(1.5f);
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(GalleryTest, ATriggerPlaysTweensThereAndBack) {
    // The same button sends the star out to 250 and then back to 188, each time within the half
    // second.
    for (const float x : {250.0f, 188.0f}) {
        Click("Controls/Skills/Play");
        StepSeconds(0.5f);
        EXPECT_EQ(At("Controls/Skills/Star").LocalPosition().x, x);
    }
}

} // namespace Vesk::Testing
