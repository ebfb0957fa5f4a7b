/*
 * Keeps a history of paragraphs, each wrapped to lines for the label, and shows a window of those
 * lines. The scroll value from 0 to 1 picks the first visible line, and UpdateView rebuilds the
 * label's text from there. Line positions are running totals that include lines already dropped
 * from the front, so dropping a paragraph needs no renumbering; subtracting `_droppedLines` gives
 * the present position. Code that changes the paragraphs must keep `_lineCount` in step and then
 * update the view.
 */
#include "platform/widgets/textcontrols/UITextList.h"

#include "platform/base/Text.h"
#include "platform/scene/Declare.h"
#include "platform/widgets/controls/UIScrollBar.h"
#include "platform/widgets/core/UIRoot.h"
#include "platform/widgets/text/Markup.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {

VESK_COMPONENT(UITextList, Component);

namespace {

constexpr std::string_view kCloseColor = "[-]";
constexpr float kLinesPerWheelUnit = 20;

// `staColor` holds the codes that are open in the paragraph, innermost last.
std::string CarryColorsThrough(std::string_view line, std::vector<std::string>& staColor) {
    std::string result;
    int openInLine = 0;
    const auto reopen = [&] {
        result += staColor.back();
        ++openInLine;
    };
    const auto closeAll = [&] {
        for (; openInLine > 0; --openInLine) {
            result += kCloseColor;
        }
    };

    // Only the innermost colour is reopened at the start of a line; an outer one follows when the
    // inner one closes.
    if (!staColor.empty()) {
        reopen();
    }
    for (std::size_t offset = 0; offset < line.size();) {
        const auto tag = Markup::Parse(line, offset);
        // Text outside tags is copied byte by byte, which leaves characters of several bytes
        // intact.
        const std::string_view piece = line.substr(offset, tag ? tag->length : 1);
        result += piece;
        offset += piece.size();
        if (!tag || tag->kind != Markup::Kind::Color) {
            continue;
        }
        if (!tag->closes) {
            staColor.emplace_back(piece);
            ++openInLine;
        } else if (!staColor.empty()) {
            staColor.pop_back();
            --openInLine;
            // The outer colour is reopened even if this line still has it open, and the extra
            // opening is counted. With A and B as colour tags, "AaBb[-]c[-]" becomes
            // "AaBb[-]Ac[-][-]".
            staColor.empty() ? closeAll() : reopen();
        }
    }
    closeAll();
    return result;
}

} // namespace

void UITextList::Describe(Fields<UITextList>& fields) {
    fields.Add("textLabel", &UITextList::_textLabel);
    fields.Add("scrollBar", &UITextList::_scrollBar);
    fields.Add("style", &UITextList::_style);
    fields.Add("paragraphHistory", &UITextList::_paragraphHistory);
    fields.Method("Add", &UITextList::Add);
    fields.Method("Clear", &UITextList::Clear);
}

// Makes each line complete in itself, since the view may start at any line. A red "a" and "b"
// split over two lines come out with red opened and closed on both. The stack starts empty for
// each call, so an unclosed colour ends with its paragraph.
void UITextList::CarryColors(std::vector<std::string>& lines) {
    std::vector<std::string> staColor;
    for (std::string& line : lines) {
        line = CarryColorsThrough(line, staColor);
    }
}

UILabel* UITextList::Label() const {
    return _textLabel ? _textLabel.Get() : Owner().GetInTree<UILabel>(Search::IncludeInactive);
}

UIProgressBar* UITextList::ScrollBar() const {
    return _scrollBar.Get();
}

void UITextList::OnCreate() {
    if (_scrollBar) {
        // Moving the bar changes the first visible line, so the view must be rebuilt.
        _scrollBar->onChange.Add(*this, &UITextList::UpdateView);
    }
    if (UILabel* label = Label()) {
        label->SetOverflow(UILabel::Overflow::ClampContent);
        label->SetPivot(_style == Style::Chat ? UIPivot::BottomLeft : UIPivot::TopLeft);
        label->resized.Connect(*this, [this] { Rewrap(); });
        // The template's text is the first paragraph.
        if (_paragraphs.empty() && !label->Text().empty()) {
            Add(label->Text());
        }
    }
    SetScrollValue(_style == Style::Chat ? 1 : 0);
}

void UITextList::Add(std::string_view text) {
    // Read before the new paragraph alters the line count. A chat list that stands at its end
    // follows new text, while one scrolled back stays where it is.
    const bool follows = _style == Style::Chat && FirstVisibleLine() == HiddenLines();
    int first = FirstVisibleLine();
    // The start position is computed before Wrap adds the new lines to `_lineCount`.
    Wrap(_paragraphs.emplace_back(Paragraph{std::string(text), {}, _droppedLines + _lineCount}));
    // The newest paragraph survives even a history of 0 or less.
    while (std::ssize(_paragraphs) > std::max(_paragraphHistory, 1)) {
        const int dropped = static_cast<int>(_paragraphs.front().lines.size());
        _paragraphs.pop_front();
        _lineCount -= dropped;
        _droppedLines += dropped;
        first -= dropped;
    }
    // The lines in view stay in view.
    SetScrollValue(follows ? 1 : static_cast<float>(first) / std::max(HiddenLines(), 1));
}

void UITextList::Clear() {
    _paragraphs.clear();
    // `_droppedLines` keeps its total, and the next paragraph starts from it, so its present
    // position works out as 0.
    _lineCount = 0;
    UpdateView();
    if (const UILabel* label = Label()) {
        // The snapshot is needed because destroying a child changes the list being walked.
        for (SceneObject* child : label->Owner().Children().Snapshot()) {
            child->DestroyNow();
        }
    }
}

void UITextList::ClearEmoticonsText() {
    SceneObject& top = Require(Label()).Owner();
    for (Component* component : top.GetAllInTree<Component>(Search::IncludeInactive)) {
        // The label's own components stay enabled; those on the objects below it are switched off,
        // not destroyed.
        if (&component->Owner() != &top) {
            component->SetEnabled(false);
        }
    }
}

void UITextList::Prepare(std::string_view text) const {
    const UILabel& label = Require(Label());
    if (const auto font = label.TrueTypeFont()) {
        font->RenderAll(text, label.FontSize(), label.GetFontStyle());
    }
}

float UITextList::GetCharPiexl(char32_t character) const {
    const UILabel& label = Require(Label());
    const auto font = label.TrueTypeFont();
    const auto size = static_cast<float>(label.FontSize());
    return font ? font->Advance(character, size, label.GetFontStyle()) : 0;
}

void UITextList::Wrap(Paragraph& paragraph) {
    // The paragraph's former lines are taken off first, so the count holds both for a new
    // paragraph, which has none, and for one wrapped again.
    _lineCount -= static_cast<int>(paragraph.lines.size());
    const UILabel* label = Label();
    paragraph.lines = Text::Split(label ? label->Wrap(paragraph.text) : paragraph.text, '\n');
    if (label && label->UsesMarkup()) {
        CarryColors(paragraph.lines);
    }
    _lineCount += static_cast<int>(paragraph.lines.size());
}

void UITextList::Rewrap() {
    // With 5 dropped lines, paragraphs of 2 and 3 lines get the positions 5 and 7.
    std::int64_t linesBefore = _droppedLines;
    for (Paragraph& paragraph : _paragraphs) {
        Wrap(paragraph);
        paragraph.linesBefore = linesBefore;
        linesBefore += std::ssize(paragraph.lines);
    }
    UpdateView();
}

int UITextList::VisibleLines() const {
    const UILabel* label = Label();
    if (!label) {
        return 1;
    }
    // The lower bound of 1 keeps the division valid. A height of 100 with lines of 24 gives 4
    // visible lines, and even a very low label counts as having one.
    const float lineHeight = std::max(label->Settings().LineHeight(), 1.0f);
    return std::max(Math::FloorToInt(static_cast<float>(label->Height()) / lineHeight), 1);
}

int UITextList::FirstVisibleLine() const {
    return Math::RoundToInt(ScrollValue() * static_cast<float>(HiddenLines()));
}

float UITextList::ScrollValue() const {
    // Where there is a bar, its value decides and `_scrollValue` is not read.
    return _scrollBar ? _scrollBar->Value() : _scrollValue;
}

void UITextList::SetScrollValue(float value) {
    _scrollValue = Math::Clamp01(value);
    if (_scrollBar) {
        _scrollBar->SetValue(value);
    }
    // Called with a bar too, because the lines may have changed while its value did not.
    UpdateView();
}

void UITextList::ScrollBy(float lines) {
    // With nothing hidden there is no way to scroll and nothing to divide by. With 30 hidden
    // lines, 3 lines move the value by 0.1.
    if (const int hidden = HiddenLines(); hidden > 0) {
        SetScrollValue(ScrollValue() + lines / static_cast<float>(hidden));
    }
}

void UITextList::OnScroll(float delta) {
    // A positive delta goes back to earlier lines: 0.1 makes two lines.
    ScrollBy(-delta * kLinesPerWheelUnit);
}

void UITextList::OnDrag(Vector2 delta) {
    if (const UILabel* label = Label()) {
        const float units = delta.y * (label->Root() ? label->Root()->PixelSize() : 1);
        ScrollBy(units / std::max(label->Settings().LineHeight(), 1.0f));
    }
}

std::deque<UITextList::Paragraph>::const_iterator UITextList::ParagraphOfLine(int line) const {
    return std::partition_point(_paragraphs.begin(), _paragraphs.end(), [&](const Paragraph& each) {
        return each.linesBefore - _droppedLines + std::ssize(each.lines) <= line;
    });
}

void UITextList::UpdateView() {
    const int firstShown = std::max(FirstVisibleLine(), 0);
    const int room = VisibleLines();
    std::vector<std::string> shown;
    auto paragraph = ParagraphOfLine(firstShown);
    std::int64_t toSkip =
        paragraph == _paragraphs.end() ? 0 : firstShown - (paragraph->linesBefore - _droppedLines);
    for (; paragraph != _paragraphs.end() && std::ssize(shown) < room; ++paragraph) {
        const std::vector<std::string>& lines = paragraph->lines;
        for (auto line = lines.begin() + toSkip; line != lines.end() && std::ssize(shown) < room;
             ++line) {
            shown.push_back(*line);
        }
        toSkip = 0;
    }
    if (UILabel* label = Label()) {
        label->SetText(Text::Join(shown, "\n"));
    }
    if (auto* bar = Cast<UIScrollBar>(ScrollBar())) {
        // The bar's size is the share of lines in view: room for 5 out of 20 gives 0.25.
        bar->SetBarSize(static_cast<float>(room) / static_cast<float>(std::max(_lineCount, 1)));
    }
}

} // namespace Vesk
