/*
 * Edits a text by way of two positions, the caret and the anchor, with the selection between them.
 * Both stay within the text, since moves are clamped and an edit sets them to the same place.
 * Insert puts each character to the rules singly, so a paste keeps what is acceptable and drops
 * the rest.
 */
#include "platform/widgets/textcontrols/TextEditor.h"

#include "platform/base/Text.h"

#include <algorithm>

namespace Vesk {

namespace {

constexpr char32_t kLastSingleUnit = 0xffff;
constexpr char32_t kDeleteCharacter = 0x7f;

// Characters above 0xffff count twice, so a plain letter and one such character make 3 units.
std::size_t Utf16Units(std::u32string_view text) {
    return text.size() +
           std::ranges::count_if(text, [](char32_t c) { return c > kLastSingleUnit; });
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::u32string_view TextEditor::Selection() const {
    return std::u32string_view(_text).substr(SelectionBegin(), SelectionEnd() - SelectionBegin());
}

std::string TextEditor::SelectedText() const {
    return Text::Encode(Selection());
}

void TextEditor::MoveCaret(std::size_t position, bool extend) {
    _caret = std::min(position, _text.size());
    if (!extend) {
        _anchor = _caret;
    }
}

void TextEditor::Step(bool forward, bool extend) {
    if (HasSelection() && !extend) {
        MoveCaret(forward ? SelectionEnd() : SelectionBegin(), false);
    } else {
        // At position 0 the maximum keeps the unsigned subtraction from wrapping; a step past the
        // end is clamped by MoveCaret.
        MoveCaret(forward ? _caret + 1 : std::max<std::size_t>(_caret, 1) - 1, extend);
    }
}

void TextEditor::SelectAll() {
    _anchor = 0;
    _caret = _text.size();
}

bool TextEditor::Accepts(char32_t character, const TextRules& rules) const {
    // The rules judge the text as it will be without the selection, so a minus may be typed over a
    // wholly selected "-5".
    const std::u32string_view after = std::u32string_view(_text).substr(SelectionEnd());
    const std::u32string_view before = std::u32string_view(_text).substr(0, SelectionBegin());
    const auto fitsInteger = [&] {
        // Nothing may go before a minus: with the caret at the start of "-5", a digit is refused.
        return !after.starts_with('-') &&
               (IsDigit(character) || (character == '-' && before.empty()));
    };
    switch (rules.validation) {
    case TextRules::Validation::Integer:
        return fitsInteger();
    case TextRules::Validation::Float:
        return fitsInteger() || (character == '.' && !after.starts_with('-') &&
                                 before.find('.') == before.npos && after.find('.') == after.npos);
    case TextRules::Validation::Alphanumeric:
        return IsDigit(character) || IsLetter(character);
    default:
        return character == '\n' ? rules.multiLine
                                 : character >= ' ' && character != kDeleteCharacter;
    }
}

void TextEditor::Insert(std::string_view text, const TextRules& rules) {
    // The selection will be replaced, so it does not count: "hello" with "ell" selected and a
    // limit of 5 has room for three units.
    std::size_t keptUnits = Utf16Units(_text) - Utf16Units(Selection());
    for (const char32_t character : Text::Decode(text)) {
        if (character == '\b') {
            Delete(false);
            keptUnits = Utf16Units(_text);
            continue;
        }
        const std::size_t units = keptUnits + Utf16Units({&character, 1});
        if ((rules.limit > 0 && units > static_cast<std::size_t>(rules.limit)) || rules.isFull) {
            return;
        }
        if (Accepts(character, rules)) {
            // The selection goes only once a character is accepted, so input that is refused
            // entirely leaves it alone.
            EraseSelection();
            _text.insert(_caret, 1, character);
            _anchor = ++_caret;
            keptUnits = units;
        }
    }
}

void TextEditor::Delete(bool forward) {
    if (!HasSelection()) {
        // Extending by one step selects the neighbour for erasing; at the edge of the text the
        // selection stays empty and nothing goes.
        Step(forward, true);
    }
    EraseSelection();
}

void TextEditor::EraseSelection() {
    _text.erase(SelectionBegin(), SelectionEnd() - SelectionBegin());
    _caret = _anchor = SelectionBegin();
}

} // namespace Vesk
