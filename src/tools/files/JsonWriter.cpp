/*
 * Builds the JSON in one string, with a flag that tells whether the next item needs a comma before
 * it. Values and opening brackets go through Append, which sets the flag; Key and Open clear it
 * again, so that what follows them gets no comma.
 */
#include "tools/files/JsonWriter.h"

#include "platform/base/Text.h"

#include <fmt/core.h>

namespace Vesk {
namespace {

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            quoted += {'\\', character};
        } else if (static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

} // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    Append(Quoted(key) + ':');
    _needsComma = false;
    return *this;
}

void JsonWriter::Write(int number) {
    Append(std::to_string(number));
}

void JsonWriter::Write(double number) {
    const std::string text = Text::FormatDouble(number);
    // A text of "3" is written as 3.0, while one with a point or an exponent stays as it is.
    Append(text.find_first_of(".E") == std::string::npos ? text + ".0" : text);
}

void JsonWriter::Write(const std::optional<std::string>& text) {
    Append(text ? Quoted(*text) : "null");
}

void JsonWriter::Open(char bracket) {
    Append({&bracket, 1});
    _needsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Added directly, since Append would put a comma before the closing bracket.
    _text += bracket;
    _needsComma = true;
}

void JsonWriter::Append(std::string_view item) {
    if (_needsComma) {
        _text += ',';
    }
    _text += item;
    _needsComma = true;
}

} // namespace Vesk
