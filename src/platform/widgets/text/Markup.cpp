/*
 * Recognises the bracket codes in label text and can remove them. Parse finds the closing bracket
 * and hands what lies between to ParseBody, which settles the kind; Parse then adds the length, so
 * that a caller can step over the code. Anything unrecognised counts as plain text, and Strip
 * keeps it byte by byte.
 */
#include "platform/widgets/text/Markup.h"

namespace Vesk::Markup {
namespace {

constexpr std::string_view kLinkPrefix = "url=";

constexpr std::pair<std::string_view, Kind> kStyles[] = {
    {"b", Kind::Bold},  {"i", Kind::Italic}, {"u", Kind::Underline},  {"s", Kind::Strike},
    {"sub", Kind::Sub}, {"sup", Kind::Sup},  {"c", Kind::IgnoreTint},
};

// What stands between the brackets.
std::optional<Tag> ParseBody(std::string_view body) {
    if (body == "-") {
        return Tag{.kind = Kind::Color, .closes = true};
    }
    if (body == "/url") {
        return Tag{.kind = Kind::Link, .closes = true};
    }
    if (body.starts_with(kLinkPrefix)) {
        // The link is a view into the caller's text and is valid only as long as that text.
        return Tag{.kind = Kind::Link, .link = body.substr(kLinkPrefix.size())};
    }
    const bool closes = body.starts_with('/');
    // Styles are looked up before colours, so "b" and "c" stay styles although both are hex
    // digits.
    for (const auto& [name, kind] : kStyles) {
        if (body.substr(closes ? 1 : 0) == name) {
            return Tag{.kind = kind, .closes = closes};
        }
    }
    if (const auto color = Color::FromHex(body); color && !body.starts_with('#')) {
        return Tag{.kind = Kind::Color, .color = color->ToBytes()};
    }
    return std::nullopt;
}

} // namespace

std::optional<Tag> Parse(std::string_view text, std::size_t offset) {
    if (offset >= text.size() || text[offset] != '[') {
        return std::nullopt;
    }
    // Stopping at the next opening bracket keeps a text full of them linear.
    const std::size_t close = text.find_first_of("[]\n", offset + 1);
    if (close == std::string_view::npos || text[close] != ']') {
        return std::nullopt;
    }
    std::optional<Tag> tag = ParseBody(text.substr(offset + 1, close - offset - 1));
    // Both brackets count: for "x[b]y" at offset 1, close is 3 and the length is 3.
    if (tag) {
        tag->length = close + 1 - offset;
    }
    return tag;
}

std::string Strip(std::string_view text) {
    std::string plain;
    for (std::size_t offset = 0; offset < text.size();) {
        if (const auto tag = Parse(text, offset)) {
            offset += tag->length;
        } else {
            plain += text[offset++];
        }
    }
    return plain;
}

} // namespace Vesk::Markup
