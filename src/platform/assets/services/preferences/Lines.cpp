/*
 * Turns changes into lines of text and reads them back. A setting and a removal have the same
 * shape, a quoted key and a quoted value, and differ in the separator. The Reader moves one offset
 * through the text, and Next reports each stretch as read, damaged or cut short until the end.
 * Reading relies on what writing escapes, so the two must change together.
 */
#include "platform/assets/services/preferences/Lines.h"

#include <algorithm>

namespace Vesk::Preferences::Lines {
namespace {

constexpr char kValueSeparator = ' ';
constexpr char kRemovalSeparator = '\t';
constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kEscapedNewline = 'n';
constexpr char kEscapedNul = '0';
// Two quotes around each of key and value, the separator and the newline.
constexpr std::size_t kFrameBytes = 6;

// With newlines and NULs escaped, a written change fills exactly one line, and raw zeros at the
// end cannot be part of it.
bool NeedsEscape(char character) {
    return character == '\n' || character == '\0' || character == kQuote || character == kEscape;
}

std::size_t QuotedSize(std::string_view text) {
    return text.size() +
           static_cast<std::size_t>(std::count_if(text.begin(), text.end(), NeedsEscape));
}

void AppendQuoted(std::string& line, std::string_view text) {
    line += kQuote;
    for (const char character : text) {
        if (character == '\n') {
            line += {kEscape, kEscapedNewline};
        } else if (character == '\0') {
            line += {kEscape, kEscapedNul};
        } else if (NeedsEscape(character)) {
            line += {kEscape, character};
        } else {
            line += character;
        }
    }
    line += kQuote;
}

std::string Line(std::string_view key, std::string_view value, char separator) {
    std::string line;
    line.reserve(QuotedSize(key) + QuotedSize(value) + kFrameBytes);
    AppendQuoted(line, key);
    line += separator;
    AppendQuoted(line, value);
    line += '\n';
    return line;
}

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r' ||
           character == '\v' || character == '\f';
}

// A power cut may leave the end of a file that was written but not synced as zeros.
bool IsZeros(std::string_view text) {
    return text.find_first_not_of('\0') == std::string_view::npos;
}

// Any other character stands for itself, which covers the quote and the backslash.
char Unescaped(char character) {
    return character == kEscapedNewline ? '\n' : character == kEscapedNul ? '\0' : character;
}

} // namespace

std::string Setting(std::string_view key, std::string_view value) {
    return Line(key, value, kValueSeparator);
}

std::string Removal(std::string_view key) {
    return Line(key, "", kRemovalSeparator);
}

// Must equal the length that Line produces. Key "ab" with a value of "x" and a newline takes 2 + 3
// + 6 = 11 bytes.
std::size_t SettingSize(std::string_view key, std::string_view value) {
    return QuotedSize(key) + QuotedSize(value) + kFrameBytes;
}

Reader::Outcome Reader::Next(Change& change) {
    SkipSpace();
    if (_offset == _text.size()) {
        return Outcome::End;
    }
    const std::size_t start = _offset;
    _line = _nextLine;
    const bool read = ReadChange(change);
    CountLines(start);
    if (read) {
        return Outcome::Read;
    }
    const std::size_t lineEnd = _text.find('\n', start);
    if (lineEnd == std::string_view::npos && IsZeros(_text.substr(_offset))) {
        _offset = _text.size();
        return Outcome::CutShort;
    }
    // An unclosed quote ran to the end. If whole changes follow the first newline, only this line
    // is damaged; otherwise the text was cut short.
    if (_offset == _text.size() && (_followsALine || !AreWholeChanges(_text.substr(lineEnd + 1)))) {
        return Outcome::CutShort;
    }
    _offset = lineEnd == std::string_view::npos ? _text.size() : lineEnd + 1;
    // ReadChange may have counted newlines beyond this line, so the count starts again from it.
    _nextLine = _line + 1;
    return Outcome::Damaged;
}

bool Reader::AreWholeChanges(std::string_view text) {
    Reader reader(text);
    // Keeps the inner reader from starting a further one at each unclosed quote.
    reader._followsALine = true;
    Change change;
    auto outcome = reader.Next(change);
    while (outcome == Outcome::Read) {
        outcome = reader.Next(change);
    }
    return outcome == Outcome::End;
}

void Reader::SkipSpace() {
    const std::size_t start = _offset;
    while (_offset < _text.size() && IsSpace(_text[_offset])) {
        ++_offset;
    }
    CountLines(start);
}

void Reader::CountLines(std::size_t from) {
    _nextLine +=
        static_cast<int>(std::count(_text.begin() + static_cast<std::ptrdiff_t>(from),
                                    _text.begin() + static_cast<std::ptrdiff_t>(_offset), '\n'));
}

bool Reader::ReadChange(Change& change) {
    if (!ReadQuoted(change.key)) {
        return false;
    }
    const std::size_t separator = _offset;
    while (_offset < _text.size() && IsSpace(_text[_offset])) {
        ++_offset;
    }
    // Exactly one tab marks a removal, and only with an empty value; after a space, an empty value
    // is stored as such.
    const bool parted = _text.substr(separator, _offset - separator) == "\t";
    if (!ReadQuoted(change.value)) {
        return false;
    }
    change.removes = parted && change.value.empty();
    // Catches a lost closing quote: the value then runs on to the quote that opens the next line,
    // and a letter of that key follows it. Next can then resume at that line.
    return _offset == _text.size() || IsSpace(_text[_offset]) || _text[_offset] == kQuote;
}

// On success the offset is past the closing quote. Without an opening quote it does not move, and
// without a closing one it ends at the end of the text, which Next tests for.
bool Reader::ReadQuoted(std::string& text) {
    if (_offset == _text.size() || _text[_offset] != kQuote) {
        return false;
    }
    text.clear();
    for (++_offset; _offset < _text.size(); ++_offset) {
        const char character = _text[_offset];
        if (character == kQuote) {
            ++_offset;
            return true;
        }
        if (character != kEscape) {
            text += character;
        } else if (++_offset == _text.size()) {
            break;
        } else {
            text += Unescaped(_text[_offset]);
        }
    }
    return false;
}

} // namespace Vesk::Preferences::Lines
