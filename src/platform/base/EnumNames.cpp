/*
 * Splits a list of names once, then looks up in either direction by position: a name and its value
 * share an index.
 */
#include "platform/base/EnumNames.h"

#include <algorithm>

namespace Vesk {

EnumNames::EnumNames(std::string_view commaSeparated, std::vector<int> values)
    : _values(std::move(values)) {
    constexpr std::string_view kSeparators = ", ";
    std::size_t begin = 0;
    while (begin != std::string_view::npos) {
        const std::size_t end = commaSeparated.find_first_of(kSeparators, begin);
        // Views into the caller's text, which must outlive this object. In "Off, Steady" the first
        // name ends at 3 and the next begins at 5; after the last, npos ends the loop.
        _names.push_back(commaSeparated.substr(begin, end - begin));
        begin = commaSeparated.find_first_not_of(kSeparators, end);
    }
}

std::optional<int> EnumNames::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    if (found == _names.end()) {
        return std::nullopt;
    }
    return _values[found - _names.begin()];
}

std::string_view EnumNames::NameOf(int value) const {
    const auto found = std::ranges::find(_values, value);
    return found == _values.end() ? std::string_view() : _names[found - _values.begin()];
}

} // namespace Vesk
