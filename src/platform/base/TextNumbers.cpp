/*
 * Reads and writes numbers as text, and fills patterns with them. Every parser goes through Parse,
 * which gives nothing rather than a partial result. Format scans the pattern and hands each field
 * to FillField, which picks the argument; ApplyFormat then parses that argument back into a number
 * if its format calls for one. Malformed patterns end in an Error.
 */
#include "platform/base/Text.h"

#include "platform/base/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Vesk::Text {

namespace {

constexpr int kMaxDecimals = 15;

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes '-' but no '+', so the plus is dropped here. In "+-5" it stays, and makes
    // the parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects trailing characters, as in "12.5" read as an int, values out of range, and the "inf"
    // and "nan" that from_chars accepts.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string FormatSignificant(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    // Negative zero equals 0 too, and so loses its sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

// Text that is no number ignores its format.
std::string ApplyFormat(const std::string& argument, std::string_view format) {
    const std::optional<double> number = ParseDouble(argument);
    if (!number || format.empty()) {
        return argument;
    }
    if (format.find_first_not_of('0') == std::string_view::npos) {
        // Whole numbers are read as integers, since a double would lose digits beyond 2^53. Others
        // are rounded, halves away from zero: "2.5" with "00" gives "03".
        return FormatPadded(ParseInt64(argument).value_or(std::llround(*number)),
                            static_cast<int>(format.size()));
    }
    if (format.starts_with('N')) {
        return FormatGrouped(*number, ParseInt(format.substr(1)).value_or(2));
    }
    throw Error(R"(unknown number format "{}")", format);
}

// `field` is what stands between the braces.
std::string FillField(std::string_view field, const std::vector<std::string>& arguments) {
    const std::size_t colon = field.find(':');
    // A missing or malformed index becomes -1, and so ends in the same error as one past the
    // arguments.
    const int index = ParseInt(field.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        throw Error(R"(no argument for "{{{}}}")", field);
    }
    return ApplyFormat(arguments[index], colon == field.npos ? "" : field.substr(colon + 1));
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FormatFloat(float value) {
    return FormatSignificant(value, 7);
}

std::string FormatDouble(double value) {
    return FormatSignificant(value, 15);
}

std::string FormatGrouped(double value, int decimals) {
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // Also reached when a huge finite value overflows in the scaling; it is then written
    // ungrouped.
    if (!std::isfinite(rounded)) {
        return FormatDouble(value);
    }
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    // Goes from the right, so that a comma put in does not shift the places still to come:
    // "1234567.00" gets one before index 4, then before index 1.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3) {
        text.insert(end - 3, 1, ',');
    }
    // The sign is added last, so that no comma can follow it directly, and by the rounded value,
    // so that -0.001 with two decimals gives "0.00".
    return rounded < 0 ? '-' + text : text;
}

std::string FormatPadded(std::int64_t value, int digits) {
    // The width counts the sign, so a negative number gets one more: -7 with two digits has width
    // 3, "-07".
    return fmt::format("{:0{}}", value, std::max(digits, 1) + (value < 0 ? 1 : 0));
}

std::string Format(std::string_view pattern, const std::vector<std::string>& arguments) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += pattern[i++];
        } else if (rest[0] != '{' && rest[0] != '}') {
            text += rest[0];
        } else {
            const std::size_t close = rest.find('}');
            // A close at 0 is a '}' that nothing opened.
            if (close == 0 || close == std::string_view::npos) {
                throw Error(R"(unbalanced braces in "{}")", pattern);
            }
            text += FillField(rest.substr(1, close - 1), arguments);
            // Moves to the closing brace, which the loop's increment then passes. Braces within an
            // argument are not read as fields.
            i += close;
        }
    }
    return text;
}

} // namespace Vesk::Text
