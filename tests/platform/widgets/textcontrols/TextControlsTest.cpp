/*
 * Runs the text controls on a single label object named Text: an input field, a chat list, a
 * typewriter and a localised popup list. Each fixture test shows the label with one control
 * attached, feeds it keys, clicks, lines or frames, and compares what the label shows with what
 * the control holds. The two can differ, as with a hint, a composition or a password. One test
 * needs no scene and checks the carrying of colour tags on plain strings.
 */
#include "platform/input/Clipboard.h"
#include "platform/widgets/text/UILabel.h"
#include "platform/widgets/textcontrols/Localization.h"
#include "platform/widgets/textcontrols/UIInputField.h"
#include "platform/widgets/textcontrols/UITextList.h"
#include "platform/widgets/textcontrols/UITypewriter.h"
#include "support/ControlsTest.h"
#include "support/LogCapture.h"

namespace Vesk::Testing {

class TextControlsTest : public ControlsTest {
protected:
    // The component text is pasted into the JSON as it is, so it must be a complete "Name": {...}
    // member. Doubled braces are literal ones for fmt. At font size 20 and width 100, a line holds
    // five full-width characters.
    void ShowLabelWith(std::string_view component, int height = 20) {
        Show(fmt::format(R"({{"name": "Text", "components": {{"BoxCollider": {{}},
            "UILabel": {{"font": "UI/Base/Font/DefaultFont", "fontSize": 20, "pivot": "Left",
                "width": 100, "height": {}, "autoResizeCollider": true}}, {}}}}})",
                         height, component));
    }

    static const std::string& Shown() { return The<UILabel>("Text").Text(); }
    static UIInputField& Field() { return The<UIInputField>("Text"); }
};

TEST_F(TextControlsTest, AFieldEditsOnlyWhileItHasTheFocus) {
    ShowLabelWith(R"("UIInputField": {"defaultText": "Name"})");
    Type("lost");
    EXPECT_EQ(Shown(), "Name");

    Click(Vector2(5, 0));
    EXPECT_TRUE(Input::IsTextEntryWanted());
    EXPECT_EQ(Shown(), "Name") << "an empty field with the focus still says what it wants";
    // Text still being composed is shown but is not yet part of the value, and Backspace meanwhile
    // leaves both alone.
    Input::Post(CompositionEvent{"ni"});
    Tap(Key::Backspace);
    EXPECT_EQ(Shown(), "ni");
    EXPECT_EQ(Field().Value(), "");
    Type("你好b");
    // From the end of 你好b, Left puts the caret before b and Shift+Left selects 好. Cutting leaves
    // 你b, and pasting at the end gives 你b好.
    Tap(Key::Left);
    Tap(Key::Left, Key::LeftShift);
    Tap(Key::X, Key::LeftControl);
    Tap(Key::End);
    Tap(Key::V, Key::LeftControl);
    EXPECT_EQ(Field().Value(), "你b好");

    // 你 covers 0 to 20, so a click at 19 is nearer its right edge and puts the caret behind it. A
    // full field refuses the x but still lets Backspace delete.
    Click(Vector2(19, 0));
    Field().isFull = true;
    Type("x");
    Tap(Key::Backspace);
    EXPECT_EQ(Field().Value(), "b好");

    At("Text").SetActive(false);
    EXPECT_EQ(UIInputField::Focused(), nullptr);
    EXPECT_FALSE(Input::IsTextEntryWanted());
}

TEST_F(TextControlsTest, AChangeHandlerMayFilterTheTextWithoutHearingOfIt) {
    ShowLabelWith(R"("UIInputField": {})");
    std::vector<std::string> heard;
    Field().onChange.Add(Field(), [&] {
        heard.push_back(Field().Value());
        // Setting the value from inside the handler must not call the handler again, or this would
        // recurse. The list of heard values therefore has one entry.
        Field().SetValue("12");
    });
    Field().SetFocus(true);
    Type("12a");
    EXPECT_THAT(heard, testing::ElementsAre("12a"));
    EXPECT_EQ(Shown(), "12");
}

TEST_F(TextControlsTest, APasswordIsNeitherShownNorCopied) {
    ShowLabelWith(R"("UIInputField": {"inputType": "Password", "value": "密码1"})");
    // There is one star for each character, not for each byte: 密码1 is three characters but seven
    // bytes in UTF-8.
    EXPECT_EQ(Shown(), "***");
    Clipboard::Write("");
    Field().SetFocus(true);
    Step();
    Tap(Key::A, Key::LeftControl);
    Tap(Key::C, Key::LeftControl);
    EXPECT_EQ(Clipboard::Read(), "");
}

TEST_F(TextControlsTest, ALongTextScrollsToTheCaret) {
    ShowLabelWith(R"("UIInputField": {})");
    Field().SetFocus(true);
    // The label can show just a small part of this, so the visible part has to follow the caret:
    // the tail after typing, the start after Home.
    Type("start" + std::string(100'000, 'm') + " end");
    EXPECT_THAT(Shown(), testing::EndsWith("m end"));
    EXPECT_TRUE(The<UILabel>("Text").Layout().Fits());
    Tap(Key::Home);
    EXPECT_THAT(Shown(), testing::StartsWith("start"));
}

TEST(UITextListTest, EveryLineOpensAndClosesItsOwnColours) {
    using Lines = std::vector<std::string>;
    // A line reopens the colour in force at its start and closes all it opened. In the second case
    // green is innermost when the first line ends, so the next line opens with green alone, and
    // red is opened again where green closes. Closing tags without a partner, other tags and
    // unfinished brackets stay as they are.
    const std::pair<Lines, Lines> cases[] = {
        {{"[ff0000]a", "b", "c[-]d"}, {"[ff0000]a[-]", "[ff0000]b[-]", "[ff0000]c[-]d"}},
        {{"[ff0000]a[00ff00]b", "c[-]d", "e[-]f"},
         {"[ff0000]a[00ff00]b[-][-]", "[00ff00]c[-][ff0000]d[-]", "[ff0000]e[-]f"}},
        {{"[ff0000]a[00ff00]b[-]c[-]d"}, {"[ff0000]a[00ff00]b[-][ff0000]c[-][-]d"}},
        {{"[-][b]a[nohexx]", "b["}, {"[-][b]a[nohexx]", "b["}},
    };
    // The pair is copied because CarryColors rewrites the lines in place and the table is const.
    for (auto [lines, expected] : cases) {
        UITextList::CarryColors(lines);
        EXPECT_EQ(lines, expected);
    }
}

TEST_F(TextControlsTest, AChatFollowsNewLinesUnlessScrolledBack) {
    ShowLabelWith(R"("UITextList": {"style": "Chat", "paragraphHistory": 5})", 40);
    auto& list = The<UITextList>("Text");
    for (const char* line : {"1", "2", "3", "4", "5"}) {
        list.Add(line);
    }
    EXPECT_EQ(Shown(), "4\n5");
    // Once scrolled back, the list no longer jumps to the newest line. The sixth paragraph pushes
    // out "1", and its six characters wrap into two lines, so 4 + 2 = 6 lines remain.
    list.OnScroll(0.1f);
    list.Add("[ff0000]一二三四五六");
    EXPECT_EQ(Shown(), "2\n3");
    EXPECT_EQ(list.GetLines(), 6);
    list.SetScrollValue(1);
    EXPECT_EQ(Shown(), "[ff0000]一二三四五[-]\n[ff0000]六[-]");

    EXPECT_NEAR(list.GetCharPiexl(U'一'), 20, 0.1f);

    // Wrapped again, narrower, the lines still start at the oldest paragraph that is kept.
    The<UILabel>("Text").SetWidth(40);
    Step();
    // At width 40 a line holds two characters, so the long paragraph takes three lines: 4 + 3 = 7.
    EXPECT_EQ(list.GetLines(), 7);
    list.SetScrollValue(0);
    EXPECT_EQ(Shown(), "2\n3");
    list.SetScrollValue(1);
    EXPECT_EQ(Shown(), "[ff0000]三四[-]\n[ff0000]五六[-]");

    const auto& icon = SceneObject::Create("First", &At("Text")).Add<UIWidget>();
    // This disables the child's widget and leaves the list itself enabled; Clear then removes the
    // children as well as the text.
    list.ClearEmoticonsText();
    EXPECT_TRUE(list.IsEnabled() && !icon.IsEnabled());
    SceneObject::Create("Second", &At("Text"));
    list.Clear();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(At("Text").ChildCount(), 0);
}

TEST_F(TextControlsTest, AChatTakesHostileLinesAtAnyWidth) {
    ShowLabelWith(R"("UITextList": {"style": "Chat"})", 40);
    auto& list = The<UITextList>("Text");
    std::string unclosed;
    for (int i = 0; i < 10'000; ++i) {
        // Each round opens a colour that is never closed, adds a byte that UTF-8 does not allow
        // and leaves a bracket unfinished.
        unclosed += "[ff0000]\xff[";
    }
    list.Add(unclosed);
    list.Add(std::string(100'000, 'w'));
    list.Add("!");
    // At width 0 not even one character fits, so wrapping has to end without making progress by
    // width.
    The<UILabel>("Text").SetWidth(0);
    Step();
    The<UILabel>("Text").SetWidth(100);
    EXPECT_GT(list.GetLines(), 100);
    EXPECT_THAT(Shown(), testing::EndsWith("\n!"));
}

TEST_F(TextControlsTest, ATypewriterReportsTheEndOncePerShowing) {
    ShowLabelWith(R"("UITypewriter": {"charsPerSecond": 10})");
    EXPECT_TRUE(TakeLog(Log::Level::Info, "-------结束播放文字-----"))
        << "an empty text ends at once";
    auto& label = The<UILabel>("Text");
    int ends = 0;
    The<UITypewriter>("Text").showTextEnd.Add(label, [&] { ++ends; });
    label.SetText("[ff0000]a你[-]c");
    for (const int showing : {1, 2}) {
        // Switching the object off and on starts a new showing. At ten characters a second and
        // 0.02 seconds a step, one appears every five steps: two after 8 steps, all three after
        // 38. Each character has four vertices, and the colour tags have none.
        At("Text").SetActive(false);
        At("Text").SetActive(true);
        Step(8);
        EXPECT_EQ(label.Geometry().size(), 2 * 4);
        Step(30);
        EXPECT_EQ(label.Geometry().size(), 3 * 4);
        EXPECT_EQ(ends, showing);
    }
}

TEST_F(TextControlsTest, ATypewriterFinishedEarlyShowsItAllAndReportsTheEndOnce) {
    ShowLabelWith(R"("UITypewriter": {"charsPerSecond": 10})");
    auto& label = The<UILabel>("Text");
    auto& typewriter = The<UITypewriter>("Text");
    int ends = 0;
    typewriter.showTextEnd.Add(label, [&] { ++ends; });
    label.SetText("[ff0000]a你[-]c");
    At("Text").SetActive(false);
    At("Text").SetActive(true);
    Step(2);
    EXPECT_EQ(label.Geometry().size(), 1 * 4);
    typewriter.Finish();
    Step();
    EXPECT_EQ(label.Geometry().size(), 3 * 4);
    EXPECT_EQ(ends, 1);
    // The showing has already reported its end, so neither a second Finish nor further frames may
    // report it again.
    typewriter.Finish();
    Step(40);
    EXPECT_EQ(ends, 1);
}

TEST_F(TextControlsTest, ALocalisedListFollowsTheLanguage) {
    files.Write("BuiltIn/Localization/Default.json", R"({"yes": "Yes"})");
    files.Write("BuiltIn/Localization/Chinese.json", R"({"yes": "是"})");
    ShowLabelWith(R"("UIPopupList": {"items": ["yes"], "textLabel": ".", "isLocalized": true})");
    EXPECT_EQ(Shown(), "Yes");
    Localization::SetLanguage("Chinese");
    EXPECT_EQ(Shown(), "是");
    // A key that the language does not have comes back unchanged.
    EXPECT_EQ(Localization::Get("no"), "no");
}

} // namespace Vesk::Testing
