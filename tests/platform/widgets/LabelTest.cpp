/*
 * Tests labels from markup to finished quads: which codes are stripped, where lines break, how
 * text shrinks or clamps, and how colours, links, carets and symbols are placed. Most tests change
 * a label and then read its size, processed text or geometry; sizes are up to date at once, while
 * geometry is read after a step. Chinese characters are as wide as the font size, 20 by default,
 * which makes widths easy to count. The later tests cover how often labels are laid out, the
 * shared glyph texture and extreme input.
 */
#include "platform/base/Text.h"
#include "platform/widgets/WidgetFixture.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UISpriteEmotion.h"

namespace Vesk::Testing {
namespace {

using LabelTest = WithWidgets<AppTest>;
using enum UILabel::Overflow;

std::string Repeated(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += piece;
    }
    return text;
}

TEST(MarkupTest, StripsOnlyRealCodes) {
    EXPECT_EQ(Markup::Strip("[ff0000]a[-][b]b[/b][url=x y]c[/url][00ff0080][sub]d"), "abcd");
    for (const char* plain : {"[", "[]", "[10]", "[#ff0000]", "[ff00zz]", "[url=x", "[/]", "a]"}) {
        EXPECT_EQ(Markup::Strip(plain), plain);
    }
    // The first bracket opens no code and stays as text, and the search must go on at the very
    // next character to find the real one.
    EXPECT_EQ(Markup::Strip("[[b]x"), "[x");
}

TEST_F(LabelTest, SizeIsRightAtOnceAndLinesBreakWhereTheyShould) {
    UILabel& label = AddLabel("[ff0000]你好\n世界啊");
    EXPECT_EQ(label.PrintedSize(), Vector2(60, 40));
    label.SetSpacingX(2);
    // Spacing goes between characters and not after the last: 3 * 20 + 2 * 2 = 64.
    EXPECT_EQ(label.Width(), 64);

    label.SetSpacingX(0);
    label.SetOverflow(ResizeHeight);
    label.SetWidth(65);
    // A line of 65 holds three characters of 20. A break swallows the space but keeps the code
    // after it, a full stop may not begin a line and so draws the character before it along, and a
    // word too long for a line is cut.
    const std::pair<const char*, const char*> cases[] = {{"one [b]two three", "one\n[b]two\nthree"},
                                                         {"一二三四五", "一二三\n四五"},
                                                         {"一二三。四", "一二\n三。四"},
                                                         {"mmmmmmm", "mmm\nmmm\nm"}};
    for (const auto& [text, wrapped] : cases) {
        label.SetText(text);
        EXPECT_EQ(label.ProcessedText(), wrapped);
    }
    // Three lines of 20, from the last case.
    EXPECT_EQ(label.Height(), 60);
}

TEST_F(LabelTest, ShrinksOrClampsToItsRectangle) {
    UILabel& label = AddLabel("一二三四五六", ShrinkContent);
    label.SetSize(60, 15);
    // Six characters take 120 at size 20, so size 10 is the largest that fits a width of 60. The
    // label's own font size stays as set.
    EXPECT_EQ(label.PrintedSize(), Vector2(60, 10));
    EXPECT_EQ(label.FontSize(), 20);

    label.SetOverflow(ClampContent);
    label.SetSize(40, 100);
    label.SetMaxLines(2);
    // The height would hold five lines; the limit of two is what drops the last characters.
    EXPECT_EQ(label.ProcessedText(), "一二\n三四");
}

TEST_F(LabelTest, ColoursNestAndLinksAndCaretsAreFound) {
    // The first closing code has nothing to close and is ignored. The one after the third
    // character ends green and returns to red, not to the label's colour.
    UILabel& label = AddLabel("[-]一[ff0000]二[url=item:7][00ff00]三[-][/url]四");
    label.SetColor({0.5f, 1, 1, 1});
    Step();
    // Codes are multiplied by the label's colour: red 255 * 0.5 rounds to 128, while green has no
    // red to lose.
    const ColorBytes expected[] = {
        {128, 255, 255, 255}, {128, 0, 0, 255}, {0, 255, 0, 255}, {128, 0, 0, 255}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(label.Geometry().at(i * 4).color, expected[i]);
    }
    // The four characters span -40 to 40 around the centre, so the linked third one lies between 0
    // and 20.
    EXPECT_EQ(label.UrlAt(label.Owner().PointToWorld({10, 0, 0})), "item:7");
    EXPECT_EQ(label.UrlAt(label.Owner().PointToWorld({30, 0, 0})), "");
    EXPECT_EQ(label.UrlAt(label.Owner().PointToWorld({10, 30, 0})), "");

    label.SetText("一二\n三");
    // Offsets count bytes, three for each of these characters and one for the break, so 7 is the
    // start of the second line. That line is 20 wide and centred in 40, hence x 10.
    EXPECT_THAT(label.Layout().CaretAt(7), HasEdges(10, -40, 10, -20));
    EXPECT_EQ(label.Layout().OffsetAt({22, -5}), 3);
    EXPECT_EQ(label.Layout().OffsetAt({500, -500}), 10);
}

TEST_F(LabelTest, CompanionDrawsSymbolsAtLineHeightWithTheirLine) {
    UILabel& label = AddLabel(":)", ClampContent);
    label.SetSpacingY(4);
    // The symbol is as high as the line, 20 plus a spacing of 4, and keeps its square shape.
    EXPECT_EQ(label.PrintedSize(), Vector2(24, 24));
    label.InitEmotion();
    label.SetAlignment(TextAlignment::Right);
    const UISpriteEmotion& companion = *label.spriteEmotion();
    Step();
    EXPECT_FALSE(label.HasGeometry());
    EXPECT_THAT(ExtentOf(companion.Geometry()), HasEdges(26, -12, 50, 12));

    // This pair is no symbol, so the label draws two glyphs itself and the companion's old quad
    // must go.
    label.SetText(":(");
    Step();
    EXPECT_FALSE(companion.HasGeometry());
    EXPECT_EQ(label.Geometry().size(), 2 * 4);

    companion.Owner().SetParent(root);
    label.ResetEmotion();
    EXPECT_TRUE(TakeWarning("spriteEmotion is not child:UI Root"));
    label.DelEmotion();
    EXPECT_FALSE(companion.IsAlive());
}

TEST_F(LabelTest, BitmapFontScalesKernsAndDrawsItsOwnSymbols) {
    files.Write("BuiltIn/Digits.font.json", R"({"atlas": "Atlas", "sprite": "frame", "size": 10,
        "glyphs": {"1": {"rect": [0, 0, 4, 8], "offset": [1, 2], "advance": 6}},
        "kerning": {"11": -1}, "symbols": {"*": "red"}})");
    UILabel& label = AddLabel("11?*");
    label.SetFont(Assets::Load<UIFont>("Digits"));
    label.SetRawPivot(UIPivot::TopLeft);
    label.InitEmotion();
    Step();
    // The label's size 20 doubles the font's 10. The kerning takes 1 off between the two ones, the
    // question mark has no glyph and adds nothing, and the symbol is 16 wide.
    EXPECT_EQ(label.Width(), (6 - 1 + 6 + 16) * 2);
    ASSERT_EQ(label.Geometry().size(), 3 * 4);
    // The second vertex of a quad is its upper left corner, here the offset of 1 across and 2
    // down, doubled.
    EXPECT_EQ(label.Geometry()[1].position, Vector2(2, -4));
    EXPECT_EQ(label.Geometry()[1].uv, Vector2(4, 28) / 64.0f);
    EXPECT_FALSE(label.spriteEmotion()->HasGeometry());
}

TEST_F(LabelTest, OnlyTheChangedLabelIsLaidOut) {
    UILabel& changing = AddLabel("a");
    UILabel& anchored = AddLabel("b", ResizeHeight);
    anchored.AnchorTo(root);
    // Lets the first layouts and the anchoring settle before counting.
    Step(2);
    const auto before = UILabel::LayoutCount();
    changing.SetText("changed");
    anchored.SetText("b");
    anchored.SetColor(Color::kRed);
    Step(3);
    // One layout for the changed text. Setting the same text, a colour or an anchor must not add
    // another.
    EXPECT_EQ(UILabel::LayoutCount(), before + 1);
}

TEST_F(LabelTest, LabelsOutliveTheGrowthAndEmptyingOfTheGlyphTexture) {
    DynamicFont& glyphs = *font->GetDynamicFont();
    const auto& texture = static_cast<const Texture2D&>(*glyphs.GetTexture());
    UILabel& label = AddLabel("国");
    // Reads the middle row of the glyph's cell. The uvs count texels here and are fetched anew on
    // each call, since the glyph may have moved within the texture.
    const auto ink = [&] {
        const glm::ivec2 low(label.Geometry().at(0).uv);
        const glm::ivec2 high(label.Geometry().at(2).uv);
        std::vector<float> coverage;
        for (int x = low.x; x < high.x; ++x) {
            coverage.push_back(texture.Pixels().Pixel(x, (low.y + high.y) / 2).a);
        }
        return coverage;
    };
    Step();
    const std::vector<float> first = ink();
    ASSERT_THAT(first, testing::Contains(testing::Gt(0.5f)));

    UILabel& greedy = AddLabel("");
    greedy.SetFontSize(256);
    // At size 256 a character may take about 65,000 texels, so 40 need up to 2.6 million and 1000
    // up to 65 million. The first count makes the texture grow, the second overflows it.
    for (const char32_t count : {40, 1000}) {
        std::string text;
        for (char32_t i = 0; i < count; ++i) {
            Text::Append(text, U'一' + i);
        }
        greedy.SetText(text);
        Step();
        EXPECT_EQ(ink(), first);
    }
    // What does not fit stays blank; the texture is not emptied frame after frame.
    Step(3);
    EXPECT_EQ(glyphs.Generation(), 1);
}

TEST_F(LabelTest, SurvivesHostileTextAndSizes) {
    const std::string texts[] = {"\xff\xc0\x80\xed\xa0\x80\xf4\x90\xe4\xb8",
                                 "[-][-][/b][url=[ff00[/url][sup]x\U0010fffd\U0001f9ff",
                                 std::string("a\0b\r\n\n", 6),
                                 Repeated("[url=", 20'000),
                                 Repeated("[ff0000]", 12'500),
                                 Repeated("w", 100'000)};
    // The same label goes through every combination, so what one text or size leaves behind meets
    // the next.
    UILabel& label = AddLabel("");
    label.SetEffectStyle(UILabel::Effect::Outline);
    for (const std::string& text : texts) {
        for (const auto& [overflow, size, width] : {std::tuple(ShrinkContent, 100'000, 100),
                                                    {ResizeHeight, 20, 0},
                                                    {ResizeHeight, 20, 1},
                                                    {ResizeFreely, 0, 100},
                                                    {ResizeFreely, 100'000, 100},
                                                    {ClampContent, -5, -5}}) {
            label.SetText(text);
            label.SetOverflow(overflow);
            label.SetFontSize(size);
            label.SetSize(width, 100);
            Step();
            // An outline draws each glyph five times, four copies and the glyph itself, with four
            // vertices each.
            EXPECT_LE(label.Geometry().size(), TextPrinter::kMaxGlyphs * 5 * 4);
            EXPECT_TRUE(Math::IsFinite(label.PrintedSize()));
            // Wrapping may add at most one break for each byte of the text.
            EXPECT_LE(label.ProcessedText().size(), text.size() * 2);
        }
    }
}

} // namespace
} // namespace Vesk::Testing
