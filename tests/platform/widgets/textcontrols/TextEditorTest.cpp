/*
 * Feeds typed text through the editor's rules and compares the characters that remain, without any
 * scene or widget.
 */
#include "platform/widgets/textcontrols/TextEditor.h"

#include "platform/base/Text.h"

#include <gmock/gmock.h>

namespace Vesk {

TEST(TextEditorTest, KeepsWhatItsRulesAllow) {
    using enum TextRules::Validation;
    const struct {
        TextRules rules;
        const char* typed;
        const char* kept;
    } cases[] = {
        {{}, "a\tb\n你\xff", "ab你\uFFFD"},
        {{.multiLine = true}, "a\nb", "a\nb"},
        {{}, "ab\bc", "ac"},
        {{.limit = 3}, "你😀好", "你😀"},
        {{.limit = 2}, "你😀a", "你"},
        {{.validation = Integer}, "-1-2.a3", "-123"},
        {{.validation = Float}, "-1.2.3", "-1.23"},
        {{.validation = Alphanumeric}, "a 1_你Z", "a1Z"},
    };
    // 😀 counts as two towards the limit, so 你😀 fills a limit of 3. At a limit of 2 it does not
    // fit, and the a behind it is dropped too.
    for (const auto& each : cases) {
        TextEditor editor;
        editor.Insert(each.typed, each.rules);
        EXPECT_EQ(Text::Encode(editor.Characters()), each.kept) << each.typed;
    }
}

TEST(TextEditorTest, TypesOverASelectionEvenAtTheLimit) {
    TextEditor editor;
    editor.Insert("abcd", {});
    editor.MoveCaret(1, false);
    editor.MoveCaret(3, true);
    // The selected bc goes first, which leaves room for two of the three letters.
    editor.Insert("XYZ", {.limit = 4});
    EXPECT_EQ(editor.Characters(), U"aXYd");
    editor.Insert("\bq", {.isFull = true});
    EXPECT_EQ(editor.Characters(), U"aXd");
}

} // namespace Vesk
