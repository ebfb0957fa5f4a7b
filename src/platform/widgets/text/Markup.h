#pragma once

#include "platform/widgets/core/UIGeometry.h"

#include <optional>
#include <string>
#include <string_view>

// The bracket codes in a label's text. Offsets and lengths count bytes.
namespace Vesk::Markup {

enum class Kind { Color, Bold, Italic, Underline, Strike, Sub, Sup, IgnoreTint, Link };

struct Tag {
    Kind kind = Kind::Color;
    bool closes = false; // "[-]", "[/b]" and the like
    std::size_t length = 0;
    ColorBytes color{255, 255, 255, 255};
    std::string_view link{};
};

// The code that starts at the offset; none when plain text stands there.
std::optional<Tag> Parse(std::string_view text, std::size_t offset);

// The text without its codes.
std::string Strip(std::string_view text);

} // namespace Vesk::Markup
