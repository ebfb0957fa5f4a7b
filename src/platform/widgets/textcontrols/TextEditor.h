#pragma once

#include "platform/base/EnumNames.h"

#include <string>
#include <string_view>

namespace Vesk {

// What a text may hold.
struct TextRules {
    enum class Validation { None, Integer, Float, Alphanumeric };

    Validation validation = Validation::None;
    int limit = 0; // in UTF-16 units; 0 or less for none
    bool multiLine = false;
    bool isFull = false; // takes nothing more
};

VESK_ENUM_NAMES(TextRules::Validation, None, Integer, Float, Alphanumeric)

// A text with a caret and a selection. Positions count characters.
class TextEditor {
public:
    const std::u32string& Characters() const { return _text; }
    std::size_t Caret() const { return _caret; }
    std::size_t SelectionBegin() const { return std::min(_caret, _anchor); }
    std::size_t SelectionEnd() const { return std::max(_caret, _anchor); }
    bool HasSelection() const { return _caret != _anchor; }
    std::string SelectedText() const;

    // `extend` keeps the other end of the selection where it is.
    void MoveCaret(std::size_t position, bool extend);
    // One character, or to that end of a selection.
    void Step(bool forward, bool extend);
    void SelectAll();

    // Types over the selection, dropping what the rules refuse. A backspace character deletes.
    void Insert(std::string_view text, const TextRules& rules);
    // The selection, or else the character on that side of the caret.
    void Delete(bool forward);

private:
    bool Accepts(char32_t character, const TextRules& rules) const;
    std::u32string_view Selection() const;
    void EraseSelection();

    std::u32string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
};

} // namespace Vesk
