#pragma once

#include "platform/base/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/widgets/events/PointerListener.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Vesk {

class UILabel;
class UIProgressBar;

// Shows, in one label, as many lines of a growing text as the label has room for.
class UITextList : public Component, public PointerListener {
public:
    // Text reads from the top and stays where it is; Chat stands at the bottom, and follows new
    // lines while it is scrolled to the end.
    enum class Style { Text, Chat };

    static void Describe(Fields<UITextList>& fields);

    // Rewrites the wrapped lines of one paragraph so that each can be shown alone: it opens the
    // colour that is in force at its start, and leaves none open.
    static void CarryColors(std::vector<std::string>& lines);

    // Appends a paragraph, and drops the oldest beyond the history.
    void Add(std::string_view text);
    // Also destroys every child of the label.
    void Clear();
    // The number of wrapped lines.
    int GetLines() const { return _lineCount; }
    int ParagraphHistory() const { return _paragraphHistory; }
    void SetParagraphHistory(int count) { _paragraphHistory = count; }

    // From 0 at the first line to 1 at the last; the bar's value when there is a bar.
    float ScrollValue() const;
    void SetScrollValue(float value);
    UILabel* Label() const;
    UIProgressBar* ScrollBar() const;

    // Switches off the components below the label.
    void ClearEmoticonsText();
    // In the label's dynamic font, if it has one: renders glyphs ahead of need; a glyph's advance.
    void Prepare(std::string_view text) const;
    float GetCharPiexl(char32_t character) const;

    void OnScroll(float delta) override;
    void OnDrag(Vector2 delta) override;

protected:
    void OnCreate() override;

private:
    struct Paragraph {
        std::string text;
        std::vector<std::string> lines;
        // The number of lines before it, the dropped ones too, so that none has to change when
        // the oldest paragraph goes.
        std::int64_t linesBefore = 0;
    };

    void Wrap(Paragraph& paragraph);
    void Rewrap();
    int VisibleLines() const;
    int HiddenLines() const { return std::max(_lineCount - VisibleLines(), 0); }
    int FirstVisibleLine() const;
    void ScrollBy(float lines);
    void UpdateView();
    // The paragraph that holds the line, counted from the first one kept; or the end.
    std::deque<Paragraph>::const_iterator ParagraphOfLine(int line) const;

    Ref<UILabel> _textLabel;
    Ref<UIProgressBar> _scrollBar;
    Style _style = Style::Text;
    int _paragraphHistory = 50;

    std::deque<Paragraph> _paragraphs;
    int _lineCount = 0;
    std::int64_t _droppedLines = 0;
    float _scrollValue = 0;
};

VESK_ENUM_NAMES(UITextList::Style, Text, Chat)

} // namespace Vesk
