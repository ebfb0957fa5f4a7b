/*
 * Builds chat text piece by piece and breaks the line wherever the measured advance would reach
 * the width.
 */
#include "ui/toolkit/chat/ChatLineBreaker.h"

#include "platform/base/Text.h"
#include "platform/render/text/DynamicFont.h"
#include "platform/widgets/text/UILabel.h"

namespace Vesk {

namespace {

// Spaces of no width would never reach the end of the line.
constexpr int kMaxReservedSpaces = 1024;

} // namespace

// Advance reads _style and _font, so both members have to be declared before _spaceAdvance.
ChatLineBreaker::ChatLineBreaker(const UILabel& style, int width)
    : _style(style),
      _font(Require(style.TrueTypeFont().get())),
      _width(static_cast<float>(width)),
      _spaceAdvance(Advance(' ')) {}

void ChatLineBreaker::AppendCharacter(char32_t character) {
    if (character == '\n') {
        BreakLine();
        return;
    }
    const float advance = Advance(character);
    // Reaching the width already breaks: at 90 of 100, an advance of 10 goes to the next line.
    if (_x + advance >= _width) {
        BreakLine();
    }
    Text::Append(_output, character);
    _x += advance;
}

void ChatLineBreaker::ReserveSpaces(int count) {
    for (int i = 0; i < std::min(count, kMaxReservedSpaces); ++i) {
        // The space that reaches the width is dropped with all the rest. From 70 of 100, five
        // spaces of 10 give two spaces and a break.
        _x += _spaceAdvance;
        if (_x >= _width) {
            BreakLine();
            return;
        }
        _output += ' ';
    }
}

float ChatLineBreaker::Advance(char32_t character) const {
    return _font.Advance(character, static_cast<float>(_style.FontSize()), _style.GetFontStyle()) +
           static_cast<float>(_style.SpacingX());
}

void ChatLineBreaker::BreakLine() {
    _output += '\n';
    _x = 0;
    ++_line;
}

} // namespace Vesk
