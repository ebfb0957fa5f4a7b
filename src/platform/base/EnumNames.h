#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Vesk {

// The names by which files and scripts know the values of an enumeration.
class EnumNames {
public:
    EnumNames(std::string_view commaSeparated, std::vector<int> values);

    template <typename Enum>
    static std::vector<int> Numbers(std::initializer_list<Enum> values) {
        std::vector<int> numbers;
        for (const Enum value : values) {
            numbers.push_back(static_cast<int>(value));
        }
        return numbers;
    }

    std::span<const std::string_view> Names() const { return _names; }
    std::optional<int> ValueOf(std::string_view name) const;
    // Empty for a number that has no name.
    std::string_view NameOf(int value) const;

private:
    std::vector<std::string_view> _names;
    std::vector<int> _values;
};

template <typename Enum>
std::string_view EnumName(Enum value) {
    return NamesOf(value).NameOf(static_cast<int>(value));
}

template <typename Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace Vesk

// Names an enumeration's values. It stands after the enumeration, in namespace Vesk:
//     VESK_ENUM_NAMES(Lamp::Mode, Off, Steady, Flickering)
#define VESK_ENUM_NAMES(Enum, ...)                                                                 \
    inline const ::Vesk::EnumNames& NamesOf(Enum) {                                                \
        using Values = ::Vesk::EnumNames;                                                          \
        using Listed = Enum;                                                                       \
        using enum Enum;                                                                           \
        static const Values names(#__VA_ARGS__, Values::Numbers<Listed>({__VA_ARGS__}));           \
        return names;                                                                              \
    }
