#pragma once

#include <string>
#include <string_view>

namespace Vesk {

class DynamicFont;
class UILabel;

// Writes a paragraph's text with its own line breaks, and so knows where pictures belong in it.
class ChatLineBreaker {
public:
    // Measures with the label's dynamic font; throws when it has none.
    ChatLineBreaker(const UILabel& style, int width);

    // Where the next thing goes: units from the left, and lines from the top.
    float X() const { return _x; }
    int Line() const { return _line; }
    const std::string& Output() const { return _output; }

    void AppendMarkup(std::string_view code) { _output += code; }
    void AppendCharacter(char32_t character);
    // Leaves room for a picture. The room ends with the line.
    void ReserveSpaces(int count);

private:
    float Advance(char32_t character) const;
    void BreakLine();

    const UILabel& _style;
    DynamicFont& _font;
    float _width;
    float _spaceAdvance;
    float _x = 0;
    int _line = 0;
    std::string _output;
};

} // namespace Vesk
