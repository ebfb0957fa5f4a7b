/*
 * Reads a picture tag at the start of a text by cutting its body at the commas, one field at a
 * time from left to right.
 */
#include "ui/toolkit/chat/ImageTag.h"

#include "platform/base/Text.h"

namespace Vesk {

namespace {

constexpr std::string_view kPrefix = "[img=";

// Next needs a field to be left and does not check for one; Read does. _rest has no value once the
// last field is taken, so Read then gives 0 and succeeds.
class FieldReader {
public:
    explicit FieldReader(std::string_view fields) : _rest(fields) {}

    std::string_view Next() {
        const std::string_view rest = *_rest;
        const std::size_t comma = rest.find(',');
        _rest = comma == rest.npos ? std::nullopt : std::optional(rest.substr(comma + 1));
        return rest.substr(0, comma);
    }

    // False when the next field is there but is no number.
    template <typename Number>
    bool Read(Number& number, std::optional<Number> (*parse)(std::string_view)) {
        const std::optional<Number> parsed = _rest ? parse(Next()) : Number{0};
        number = parsed.value_or(0);
        return parsed.has_value();
    }

private:
    std::optional<std::string_view> _rest;
};

} // namespace

std::optional<ImageTag> ImageTag::Parse(std::string_view text) {
    if (!text.starts_with(kPrefix)) {
        return std::nullopt;
    }
    const std::size_t close = text.find(']');
    if (close == text.npos) {
        return ImageTag{.length = text.size()};
    }
    FieldReader fields(text.substr(kPrefix.size(), close - kPrefix.size()));
    // "[img=a,20,30]" gives length 13, sprite "a", width 20 and height 30, and the rest stay 0.
    // The sprite is a view into the text, so the text must outlive the tag.
    ImageTag tag{.length = close + 1, .sprite = fields.Next()};
    const bool isWellFormed =
        fields.Read(tag.width, Text::ParseInt) && fields.Read(tag.height, Text::ParseInt) &&
        fields.Read(tag.depth, Text::ParseInt) && fields.Read(tag.pixel, Text::ParseFloat) &&
        fields.Read(tag.posheight, Text::ParseFloat);
    return isWellFormed ? std::optional(tag) : std::nullopt;
}

} // namespace Vesk
